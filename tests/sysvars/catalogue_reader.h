// A strict reader of the shipped variable catalogue, for checking it against the host.
#pragma once

#include <string>
#include <vector>

namespace sysvars_test {

struct CatalogueEntry {
    int line = 0;
    bool readOnly = false;
    std::string name;
    std::string typeWord;
    std::string storageWord;
    std::string value; // without its double quotes
    std::string description;
};

struct Catalogue {
    std::vector<CatalogueEntry> entries;
    // Every line that breaks the shipped form, as "line N: why".
    std::vector<std::string> problems;
};

// Entries of two lines each, entry line "<mark><NAME>|<type>|<storage>|\"<value>\"" with
// the mark "#" (read-only) or "*", then a description line; empty lines between entries;
// printable ASCII and tabs only, CR LF or LF line ends.
Catalogue ReadCatalogue(const std::string& path);

} // namespace sysvars_test
