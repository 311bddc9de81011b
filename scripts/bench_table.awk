# Prints the benchmark table. The first file is the measures' description (bench/measures.txt);
# every other file is the JSON output of one benchmark program, named PROGRAM.json. Where a
# program ran with repetitions, the median of each figure counts; without, its last run.
#
# Variables (each a blank-separated list of programs): built, the programs found; programs,
# those that ran; failed, those of them that did not end normally. Exit status: 0 every target met, 1 a target missed, 2 a measure
# without a result or a description that cannot be read.
#
# Written for any POSIX awk (mawk included).

function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}

function program_of(path) {
    sub(/.*\//, "", path)
    sub(/\.json$/, "", path)
    return path
}

function json_value(text) {
    text = trim(text)
    sub(/,$/, "", text)
    if (text ~ /^"/) {
        text = substr(text, 2, length(text) - 2)
        gsub(/\\"/, "\"", text)
        gsub(/\\\//, "/", text)
        gsub(/\\\\/, "\\", text)
    }
    return text
}

# `text` with every `from` replaced by `to`, taken literally.
function replace(text, from, to,    out, at) {
    out = ""
    while ((at = index(text, from)) > 0) {
        out = out substr(text, 1, at - 1) to
        text = substr(text, at + length(from))
    }
    return out text
}

function first_arg(name,    parts) {
    if (split(name, parts, "/") < 2) {
        return ""
    }
    return parts[2]
}

# Seconds in one `unit`; 0 for a unit that is no time.
function seconds_in(unit) {
    if (unit == "ns") return 1e-9
    if (unit == "us") return 1e-6
    if (unit == "ms") return 1e-3
    if (unit == "s") return 1
    return 0
}

# The figure `field` of result `key` in `unit`, or "" when the result lacks it.
function figure(key, field, unit,    from, to) {
    if (field == "time") {
        if (!((key, "real_time") in result)) return ""
        from = seconds_in(result[key, "time_unit"])
        to = seconds_in(unit)
        if (from == 0 || to == 0) return ""
        return result[key, "real_time"] * from / to
    }
    if (!((key, field) in result)) return ""
    return result[key, field] + 0
}

function shown(x) {
    if (x == "") return "?"
    if (x < 0) return "-" shown(-x)
    if (x >= 100) return sprintf("%.0f", x)
    if (x >= 10) return sprintf("%.1f", x)
    if (x >= 0.01) return sprintf("%.2f", x)
    return sprintf("%.2g", x)
}

function add_line(measure, ours, peer, peerFigure, ratio, target, verdict) {
    lines++
    cell[lines, 1] = measure
    cell[lines, 2] = ours
    cell[lines, 3] = peer
    cell[lines, 4] = peerFigure
    cell[lines, 5] = ratio
    cell[lines, 6] = target
    cell[lines, 7] = verdict
}

function add_missing(r, why,    measure) {
    measure = replace(replace(row[r, 3], "{label}", "*"), "{arg}", "*")
    add_line(measure, "-", row[r, 6], "-", "-", row[r, 8] == "-" ? "-" : "<= " row[r, 8], why)
    missing++
}

function add_result(r, key,    measure, unit, ours, peer, ratio, verdict, target) {
    measure = replace(row[r, 3], "{label}", result[key, "label"])
    measure = replace(measure, "{arg}", first_arg(result[key, "run_name"]))
    unit = row[r, 4]
    if (result[key, "error_occurred"] == "true") {
        add_line(measure, "-", row[r, 6], "-", "-", "-", "error: " result[key, "error_message"])
        missing++
        return
    }
    ours = figure(key, row[r, 5], unit)
    peer = row[r, 7] == "-" ? "" : figure(key, row[r, 7], unit)
    ratio = ""
    if (ours != "" && peer != "" && peer > 0) {
        ratio = ours / peer
    }
    target = row[r, 8]
    if (ours == "" || (row[r, 7] != "-" && peer == "")) {
        verdict = "no figure"
        missing++
    } else if (target == "-") {
        verdict = "-"
    } else if (ratio == "") {
        verdict = "no ratio"
        missing++
    } else if (ratio <= target + 0) {
        verdict = "pass"
        passed++
    } else {
        verdict = "FAIL"
        failed_targets++
    }
    add_line(measure, shown(ours) " " unit, row[r, 6],
             row[r, 7] == "-" ? "-" : shown(peer) " " unit,
             ratio == "" ? "-" : sprintf("%.2f", ratio),
             target == "-" ? "-" : "<= " target, verdict)
}

function store(key, median,    field) {
    for (field in object) {
        result[key, field] = object[field]
    }
    if (median) {
        is_median[key] = 1
    }
}

# One benchmark object has been read: keep it if it is a median or a run without one.
function take_object(program,    name, key) {
    name = object["run_name"] != "" ? object["run_name"] : object["name"]
    if (object["run_type"] == "aggregate" && object["aggregate_name"] != "median") {
        return
    }
    key = program SUBSEP name
    if (!(key in seen)) {
        seen[key] = 1
        runs[program]++
        run_name[program, runs[program]] = name
    }
    if (object["run_type"] == "aggregate") {
        store(key, 1)
    } else if (!(key in is_median)) {
        store(key, 0)
    }
}

FNR == 1 {
    file++
    in_benchmarks = 0
    depth = 0
}

file == 1 {
    if ($0 ~ /^[ \t]*(#|$)/) {
        next
    }
    if (split($0, column, "|") != 8) {
        printf "bench/measures.txt, line %d: not 8 columns\n", FNR > "/dev/stderr"
        bad_description = 1
        next
    }
    rows++
    for (c = 1; c <= 8; c++) {
        row[rows, c] = trim(column[c])
    }
    described[row[rows, 1]] = 1
    next
}

# The JSON output: the "benchmarks" array holds flat objects, one "key": value a line.
/"benchmarks": *\[/ {
    in_benchmarks = 1
    next
}

!in_benchmarks {
    next
}

/^[ \t]*\{/ {
    split("", object)
    depth = 1
    next
}

/^[ \t]*\}/ {
    if (depth == 1) {
        take_object(program_of(FILENAME))
    }
    depth = 0
    next
}

depth == 1 && match($0, /"[^"]*": /) {
    key = substr($0, RSTART + 1, RLENGTH - 4)
    object[key] = json_value(substr($0, RSTART + RLENGTH))
}

END {
    split(built, found, " ")
    for (i in found) {
        was_built[found[i]] = 1
    }
    split(programs, ran, " ")
    for (i in ran) {
        has_run[ran[i]] = 1
    }
    split(failed, broke, " ")
    for (i in broke) {
        has_failed[broke[i]] = 1
    }
    for (r = 1; r <= rows; r++) {
        program = row[r, 1]
        matched = 0
        for (i = 1; i <= runs[program]; i++) {
            if ((run_name[program, i] "/") ~ row[r, 2]) {
                add_result(r, program SUBSEP run_name[program, i])
                matched++
            }
        }
        if (matched == 0) {
            if (!(program in was_built)) {
                add_missing(r, "not built")
            } else if (!(program in has_run)) {
                not_run++
            } else if (program in has_failed) {
                add_missing(r, "program failed")
            } else if (runs[program] == 0) {
                add_missing(r, "no output")
            } else {
                add_missing(r, "no such run")
            }
        }
    }

    split("Measure|Korvel|Peer, same run|Peer|Ratio|Target|Result", heading, "|")
    for (c = 1; c <= 7; c++) {
        cell[0, c] = heading[c]
    }
    for (c = 1; c <= 6; c++) {
        width[c] = 0
        for (l = 0; l <= lines; l++) {
            if (length(cell[l, c]) > width[c]) {
                width[c] = length(cell[l, c])
            }
        }
        rule = rule sprintf("%" (width[c] + 2) "s", "")
    }
    gsub(/ /, "-", rule)
    format = "%-" width[1] "s  %" width[2] "s  %-" width[3] "s  %" width[4] "s  %" width[5] \
             "s  %-" width[6] "s  %s\n"
    for (l = 0; l <= lines; l++) {
        printf format, cell[l, 1], cell[l, 2], cell[l, 3], cell[l, 4], cell[l, 5], cell[l, 6],
               cell[l, 7]
        if (l == 0) {
            print rule "------"
        }
    }

    printf "\nTargets met: %d, missed: %d; measures without a result: %d\n",
           passed, failed_targets, missing
    if (not_run > 0) {
        printf "Left out: %d measures of programs not chosen to run\n", not_run
    }
    for (i in ran) {
        if (!(ran[i] in described)) {
            printf "Note: %s ran but bench/measures.txt has no row for it\n", ran[i]
        }
    }
    if (bad_description || missing > 0) {
        exit 2
    }
    exit failed_targets > 0 ? 1 : 0
}
