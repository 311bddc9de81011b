#include "shipped_like_catalogue.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// One entry: its first line (a mark, the name, then "|" and the rest) and the lines after
// it up to the next entry, line ends as in the file.
struct Entry {
    std::string mark;
    std::string name;
    std::string rest;
};

bool StartsEntry(const std::string& line) {
    return !line.empty() && (line[0] == '*' || line[0] == '#') &&
           line.find('|') != std::string::npos;
}

std::vector<Entry> ReadEntries(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        line += '\n';
        if (StartsEntry(line)) {
            const std::size_t bar = line.find('|');
            entries.push_back({line.substr(0, 1), line.substr(1, bar - 1), line.substr(bar)});
        } else if (!entries.empty()) {
            entries.back().rest += line;
        }
    }
    return entries;
}

} // namespace

bool WriteShippedLikeCatalogue(const std::filesystem::path& shipped,
                               const std::filesystem::path& target, std::size_t entries) {
    const std::vector<Entry> source = ReadEntries(shipped);
    if (source.empty()) {
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < entries && out; ++i) {
        const Entry& entry = source[i % source.size()];
        out << entry.mark << entry.name << i / source.size() << entry.rest;
    }
    out.close();
    return !out.fail();
}
