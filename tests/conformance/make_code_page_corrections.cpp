// Writes the stand-in's code page corrections (platform/text/code_page_corrections.cpp): the
// real platform's tables, read from the listing of code_page_reference run under Wine, where
// they differ from the tables ICU gives.
//   scripts/wine-run.sh build-win32/wine-prefix build-win32/tests/code_page_reference.exe |
//       build/tests/make_code_page_corrections > platform/text/code_page_corrections.cpp
#include "code_page_registry.h"
#include "table_charset.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Marks a key that has no single unit of its own. It is the default of Cell, so comparing with
// Cell{} asks whether a key is undefined, and it is written to the output when ICU defines a key
// that the listing does not.
constexpr char16_t kUndefined = 0xFFFF;

// What one byte or byte pair decodes to. Listing and ICU are both brought into this form, so that
// one comparison decides whether a correction is written.
struct Cell {
    char16_t unit = kUndefined;
    bool refused = false;
    bool operator==(const Cell& other) const {
        return unit == other.unit && refused == other.refused;
    }
};

// The reverse direction: the bytes for one UTF-16 unit, and whether they stand for a similar
// character only.
struct Mapping {
    std::vector<unsigned> bytes; // empty: lacking
    bool bestFit = false;
    bool operator==(const Mapping& other) const {
        return bytes == other.bytes && bestFit == other.bestFit;
    }
};

// One code page as the listing shows it.
struct Table {
    UINT codePage = 0;
    std::set<unsigned> leads;
    // A single byte is its own key, a pair has its first byte in the high half: 81 40 becomes
    // 0x8140.
    std::map<unsigned, std::vector<unsigned>> decoded; // bytes key -> units
    // ReadLine fills this together with decoded, under the same keys, and ListedCell relies on
    // that.
    std::map<unsigned, bool> refused;
    std::map<unsigned, Mapping> encoded;
    // Stays '?' for a page without lead bytes; otherwise WriteTable replaces it before it looks at
    // any cell.
    char16_t defaultUnit = u'?';
};

// Reads hexadecimal numbers up to a marker, which is consumed and left in word for the caller to
// examine. At the end of the line word keeps its last content. Any other word that is not a number
// makes stoul throw.
std::vector<unsigned> Hex(std::istringstream& in, std::string& word) {
    std::vector<unsigned> values;
    while (in >> word && word != ">" && word != "|" && word != "!" && word != "used" &&
           word != "error") {
        values.push_back(static_cast<unsigned>(std::stoul(word, nullptr, 16)));
    }
    return values;
}

// Tells three kinds of line apart: one that starts with "lead" lists lead bytes, one without '|'
// decodes bytes to units, one with '|' encodes a unit to bytes, first plainly and then strictly.
// The line must not be empty.
void ReadLine(Table& table, const std::string& line) {
    std::istringstream in(line);
    std::string word;
    if (line.rfind("lead", 0) == 0) {
        in >> word;
        for (const unsigned lead : Hex(in, word)) {
            table.leads.insert(lead);
        }
        return;
    }
    const std::vector<unsigned> input = Hex(in, word);
    if (line.find('|') == std::string::npos) {
        if (input.size() > 2) {
            return;
        }
        const unsigned key = input.size() == 1 ? input[0] : input[0] << 8 | input[1];
        table.decoded[key] = Hex(in, word);
        // The mark is the very last character, which holds because ReadListing has cut trailing
        // spaces and the carriage return.
        table.refused[key] = line.back() == '!';
        return;
    }
    // Inputs of several units are passed over, as encoded is keyed by a single one.
    if (input.size() != 1) {
        return;
    }
    Mapping mapping;
    const std::vector<unsigned> plain = Hex(in, word);
    // "used" says that the default character was put in, so the unit has no bytes of its own and
    // the mapping stays empty. One more word is then read to step over the '|', where Hex would
    // otherwise have stopped.
    const bool plainUsed = word == "used";
    if (plainUsed) {
        in >> word;
    }
    const std::vector<unsigned> strict = Hex(in, word);
    if (!plainUsed) {
        mapping.bytes = plain;
        // A plain result that the strict conversion does not repeat is a best fit. For "FF21 > 41
        // | 3F used" plain is {0x41}, strict is {0x3F} and word is "used", so 0x41 is kept and
        // marked.
        mapping.bestFit = word == "used" || strict != plain;
    }
    table.encoded[input[0]] = mapping;
}

// Each "code page" heading opens a new table, and the lines after it go to the latest one. Lines
// before the first heading are dropped.
std::vector<Table> ReadListing(std::istream& in) {
    std::vector<Table> tables;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        if (line.rfind("code page ", 0) == 0) {
            tables.emplace_back();
            tables.back().codePage = static_cast<UINT>(std::stoul(line.substr(10)));
        } else if (!tables.empty() && !line.empty()) {
            ReadLine(tables.back(), line);
        }
    }
    return tables;
}

// Undefined covers three cases: the key is not listed, it gives no unit or several, or it is
// refused and gives just the default character. A refused key with any other unit keeps that unit
// and the flag. The table's defaultUnit must be final before this is called.
Cell ListedCell(const Table& table, unsigned key) {
    const auto found = table.decoded.find(key);
    if (found == table.decoded.end() || found->second.size() != 1) {
        return {};
    }
    const bool refused = table.refused.at(key);
    if (refused && found->second[0] == table.defaultUnit) {
        return {};
    }
    return {static_cast<char16_t>(found->second[0]), refused};
}

Cell IcuCell(const platform::TableCharset& icu, unsigned key) {
    // For a pair both bytes are used: 0x8140 gives {0x81, 0x40}. For a single byte the first is
    // zero and p starts at the second, so the end is the same in both cases.
    unsigned char bytes[2] = {static_cast<unsigned char>(key >> 8),
                              static_cast<unsigned char>(key & 0xFF)};
    const bool pair = key > 0xFF;
    const unsigned char* p = pair ? bytes : bytes + 1;
    // A lead byte alone and a pair whose first byte is no lead byte for ICU both count as
    // undefined.
    if (pair != icu.IsLeadByte(*p)) {
        return {};
    }
    const platform::Decoded decoded = icu.Decode(p, bytes + 2);
    if (decoded.units != 1) {
        return {};
    }
    return {static_cast<char16_t>(decoded.text[0]),
            decoded.status == platform::Decoded::Status::Refused};
}

// Statuses other than Exact and BestFit give an empty Mapping, which equals that of a unit the
// listing shows as lacking.
Mapping IcuMapping(const platform::TableCharset& icu, unsigned unit) {
    const wchar_t text = static_cast<wchar_t>(unit);
    const platform::Encoded encoded = icu.Encode(&text, &text + 1);
    Mapping mapping;
    if (encoded.status == platform::Encoded::Status::Exact ||
        encoded.status == platform::Encoded::Status::BestFit) {
        for (int i = 0; i < encoded.bytes; ++i) {
            mapping.bytes.push_back(static_cast<unsigned char>(encoded.text[i]));
        }
        mapping.bestFit = encoded.status == platform::Encoded::Status::BestFit;
    }
    return mapping;
}

// Prints the arrays of one code page where listing and ICU disagree. It also settles
// table.defaultUnit, which main reads afterwards.
void WriteTable(Table& table) {
    const char* name = platform::IcuConverterName(table.codePage);
    if (name == nullptr) {
        return;
    }
    const auto icu = platform::TableCharset::Load(name, nullptr);
    const UINT cp = table.codePage;
    if (!table.leads.empty()) {
        // A lead byte alone at the end gives the code page's default character.
        table.defaultUnit = static_cast<char16_t>(table.decoded[*table.leads.begin()].at(0));
    }
    std::set<unsigned> icuLeads;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (icu->IsLeadByte(static_cast<unsigned char>(byte))) {
            icuLeads.insert(byte);
        }
    }
    const bool leadsDiffer = icuLeads != table.leads;
    // The array is written only if the lead bytes differ. main makes the same comparison before it
    // names the array, and the two must agree or the output would refer to an array that is not
    // there.
    if (leadsDiffer) {
        std::printf("const unsigned char kLeads%u[] = {", cp);
        for (const unsigned lead : table.leads) {
            std::printf("0x%02X,", lead);
        }
        std::printf("};\n");
    }
    std::printf("const ByteCorrection kBytes%u[] = {\n", cp);
    std::size_t byteCount = 0;
    std::vector<unsigned> keys;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (table.leads.count(byte) == 0) {
            keys.push_back(byte);
            continue;
        }
        // A lead byte stands for its 255 pairs and has no key of its own: 0x81 gives 0x8101 to
        // 0x81FF.
        for (unsigned trail = 1; trail < 256; ++trail) {
            keys.push_back(byte << 8 | trail);
        }
    }
    for (const unsigned key : keys) {
        const Cell listed = ListedCell(table, key);
        // For a lead byte that ICU does not know as one, IcuCell answers undefined for the whole
        // row, so exactly the defined pairs of that row are written.
        const bool newLead = key > 0xFF && icuLeads.count(key >> 8) == 0;
        if (listed == IcuCell(*icu, key) && !newLead) {
            continue;
        }
        if (newLead && listed == Cell{}) {
            continue; // a new lead byte's row starts undefined
        }
        std::printf("    {0x%04X, 0x%04X, %s},\n", key, static_cast<unsigned>(listed.unit),
                    listed.refused ? "true" : "false");
        ++byteCount;
    }
    // This closing entry keeps the array from being empty when nothing differs. main subtracts it
    // from the count.
    std::printf("    {0, 0, false}};\n");
    std::printf("const UnitCorrection kUnits%u[] = {\n", cp);
    std::size_t unitCount = 0;
    for (const auto& [unit, mapping] : table.encoded) {
        if (mapping == IcuMapping(*icu, unit)) {
            continue;
        }
        // A lacking unit is written with length 0 and two zero bytes.
        const unsigned first = mapping.bytes.empty() ? 0 : mapping.bytes[0];
        const unsigned second = mapping.bytes.size() > 1 ? mapping.bytes[1] : 0;
        std::printf("    {0x%04X, %zu, {0x%02X, 0x%02X}, %s},\n", unit, mapping.bytes.size(), first,
                    second, mapping.bestFit ? "true" : "false");
        ++unitCount;
    }
    std::printf("    {0, 0, {0, 0}, false}};\n\n");
    // The summary goes to stderr, because stdout is the generated source.
    std::fprintf(stderr, "%u: %zu bytes, %zu characters%s\n", cp, byteCount, unitCount,
                 leadsDiffer ? ", lead bytes" : "");
}

} // namespace

int main() {
    std::vector<Table> tables = ReadListing(std::cin);
    std::printf("// The real platform's code page tables where they differ from ICU's converters.\n"
                "// Written by make_code_page_corrections from the listing of the reference\n"
                "// (code_page_reference run under Wine); not to be edited by hand:\n"
                "//   scripts/wine-run.sh build-win32/wine-prefix "
                "build-win32/tests/code_page_reference.exe |\n"
                "//       build/tests/make_code_page_corrections > "
                "platform/text/code_page_corrections.cpp\n"
                "// clang-format off\n"
                "#include \"code_page_corrections.h\"\n\n"
                "namespace platform {\nnamespace {\n\n");
    // Collected here and printed last: the entries name the arrays, which WriteTable prints as the
    // loop goes on.
    std::vector<std::string> entries;
    for (Table& table : tables) {
        if (platform::IcuConverterName(table.codePage) == nullptr) {
            continue;
        }
        WriteTable(table);
        const UINT cp = table.codePage;
        const std::string id = std::to_string(cp);
        const auto icu = platform::TableCharset::Load(platform::IcuConverterName(cp), nullptr);
        std::set<unsigned> icuLeads;
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (icu->IsLeadByte(static_cast<unsigned char>(byte))) {
                icuLeads.insert(byte);
            }
        }
        const bool leadsDiffer = icuLeads != table.leads;
        char unit[8];
        // Must come after WriteTable, which may have changed the default. Six characters and the
        // terminator fit the eight of the buffer.
        std::snprintf(unit, sizeof unit, "0x%04X", static_cast<unsigned>(table.defaultUnit));
        // The size of the lead array needs no division, as its elements are single bytes. The
        // other two counts leave out the closing entry.
        entries.push_back("    {" + id + ", " + unit + ", " +
                          (leadsDiffer ? "kLeads" + id + ", sizeof kLeads" + id : "nullptr, 0") +
                          ", kBytes" + id + ", sizeof kBytes" + id + " / sizeof kBytes" + id +
                          "[0] - 1, kUnits" + id + ", sizeof kUnits" + id + " / sizeof kUnits" +
                          id + "[0] - 1},\n");
    }
    std::printf("const CodePageCorrections kCorrections[] = {\n");
    for (const std::string& entry : entries) {
        std::printf("%s", entry.c_str());
    }
    std::printf("};\n\n} // namespace\n\n"
                "const CodePageCorrections* FindCodePageCorrections(UINT codePage) {\n"
                "    for (const CodePageCorrections& corrections : kCorrections) {\n"
                "        if (corrections.codePage == codePage) {\n"
                "            return &corrections;\n"
                "        }\n"
                "    }\n"
                "    return nullptr;\n"
                "}\n\n"
                "} // namespace platform\n");
    return 0;
}
