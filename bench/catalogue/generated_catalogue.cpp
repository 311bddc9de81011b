/*
 * Builds catalogue files of a requested size and hands out their paths. A size asked for again is
 * answered from a map; a new one is formatted entry by entry into a file in a temporary folder,
 * and its path kept. A failure to create the folder or write a file aborts the program.
 */
#include "generated_catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

const char* const kTypes[] = {"2D point", "3D point", "Enum",   "Integer",  "Real",
                              "Short",    "String",   "Switch", "3D vector"};
const char* const kStorages[] = {"Drawing", "Drawing (viewport specific)", "Not Saved", "Registry"};

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "catalogue-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` holds the folder's real name only after
        // this call.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// One entry: a read-only mark now and then, every type and storage word, a quoted number,
// a description with the escapes that descriptions use, and an empty line now and then.
std::string Entry(std::size_t i) {
    // Adding 10000 and dropping the first digit keeps leading zeros: i = 12 gives "10012", then
    // "0012", and the value "12.0012".
    const std::string fraction = std::to_string(10000 + i % 9973).substr(1);
    return std::string(i % 7 == 0 ? "#" : "*") + "VAR" + std::to_string(i) + "|" + kTypes[i % 9] +
           "|" + kStorages[i % 4] + "|\"" + std::to_string(i % 100) + "." + fraction +
           "\"\r\nSets how the host shows item " + std::to_string(i) +
           ".\\n0 Off\\t1 On, when the drawing opens\r\n" + (i % 50 == 0 ? "\r\n" : "");
}

std::string Write(const std::filesystem::path& path, std::size_t entries) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string entry = Entry(i);
        if (std::fwrite(entry.data(), 1, entry.size(), file) != entry.size()) {
            std::abort();
        }
    }
    // Buffered bytes may be written only here, so a full disk can show up after every fwrite
    // succeeded.
    if (std::fclose(file) != 0) {
        std::abort();
    }
    return path.string();
}

} // namespace

const std::string& GeneratedCatalogue(std::size_t entries) {
    static Folder folder;
    static std::map<std::size_t, std::string> paths;
    auto found = paths.find(entries);
    if (found == paths.end()) {
        const auto name = folder.path / ("korvel-" + std::to_string(entries) + ".dat");
        found = paths.emplace(entries, Write(name, entries)).first;
    }
    // Map nodes stay put when other sizes are added, so references returned earlier remain valid.
    return found->second;
}
