/*
 * Turns the catalogue text into entries and a list of problems, without stopping at the first bad
 * line. The whole file is read and cut into lines, then each entry line is split at its bars and
 * checked before the line after it is taken as its description. Bad input ends up in `problems`,
 * so a caller must look there and not at the entries alone.
 */
#include "catalogue_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sysvars_test {

namespace {

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        // The file is opened in binary mode, so a CR before the LF is still here and would
        // otherwise end up in the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto bar = line.find('|', start);
        // Without a further bar the length is huge and substr stops at the end of the line. "a||b"
        // gives "a", "" and "b"; an empty line gives one empty field.
        fields.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

bool IsPlainText(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); });
}

bool HasEdgeBlanks(const std::string& field) {
    return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

// Why `line` is no good entry line, or empty when it is one (and `entry` is filled).
std::string ReadEntryLine(const std::string& line, CatalogueEntry* entry) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != 4) {
        return "an entry needs four fields";
    }
    if (std::any_of(fields.begin(), fields.end(), HasEdgeBlanks)) {
        return "blank beside a bar";
    }
    const std::string& value = fields[3];
    if (fields[0].size() < 2 || (fields[0][0] != '#' && fields[0][0] != '*')) {
        return "mark and name expected";
    }
    // The length test keeps a lone quote from passing as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"' ||
        std::count(value.begin(), value.end(), '"') != 2) {
        return "value not in one pair of double quotes";
    }
    entry->readOnly = fields[0][0] == '#';
    entry->name = fields[0].substr(1);
    entry->typeWord = fields[1];
    entry->storageWord = fields[2];
    entry->value = value.substr(1, value.size() - 2);
    return {};
}

} // namespace

Catalogue ReadCatalogue(const std::string& path) {
    Catalogue catalogue;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        catalogue.problems.push_back("cannot open " + path);
        return catalogue;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::vector<std::string> lines = SplitLines(bytes.str());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (!IsPlainText(lines[i])) {
            catalogue.problems.push_back(where + "not printable ASCII");
        }
        if (lines[i].empty()) {
            continue;
        }
        CatalogueEntry entry;
        entry.line = static_cast<int>(i + 1);
        if (const std::string why = ReadEntryLine(lines[i], &entry); !why.empty()) {
            catalogue.problems.push_back(where + why);
            continue;
        }
        // The end of the file is tested first, so that lines[i + 1] exists. An entry without a
        // description is reported but still kept.
        if (i + 1 == lines.size() || lines[i + 1].empty()) {
            catalogue.problems.push_back(where + "no description follows");
        } else {
            // Moving `i` on here keeps the description from being read as the next entry line.
            entry.description = lines[++i];
        }
        catalogue.entries.push_back(entry);
    }
    return catalogue;
}

} // namespace sysvars_test
