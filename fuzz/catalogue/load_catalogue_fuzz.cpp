// Any bytes as the catalogue: the load succeeds, and the records account for the lines.
#include "catalogue/SysRcd.h"
#include "dialog/Korvel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& CataloguePath() {
    // Runs on the first call only, so one file serves every input. mkstemp fills in the pattern in
    // place and creates the file; its descriptor is not needed, as the file is reopened by name.
    static const std::string path = [] {
        std::string pattern = "/tmp/load-catalogue-fuzz-XXXXXX";
        const int descriptor = mkstemp(pattern.data());
        if (descriptor < 0) {
            std::abort();
        }
        close(descriptor);
        return pattern;
    }();
    return path;
}

void WriteCatalogue(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(CataloguePath().c_str(), "wb");
    // fclose belongs to the check because buffered bytes may fail to reach the disk only then. An
    // empty input passes, with 0 written of 0, and leaves an empty file.
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
}

// Every entry takes at least one line that is not empty, and at most two lines.
std::size_t LineFeeds(const std::uint8_t* data, std::size_t size) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        count += data[i] == '\n' ? 1 : 0;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteCatalogue(data, size);
    CKorvel dialog;
    const std::string& path = CataloguePath();
    dialog.cataloguePath = CString(std::wstring(path.begin(), path.end()));
    // The 1 allows for a last line without a line feed: "a\nb" has one line feed but two lines, so
    // up to two entries.
    if (!dialog.LoadCatalogue() || dialog.catalogueCount != dialog.records.GetCount() ||
        static_cast<std::size_t>(dialog.catalogueCount) > LineFeeds(data, size) + 1) {
        std::abort();
    }
    POSITION position = dialog.records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(dialog.records.GetNext(position));
        // What must hold for each record straight after a load, whatever the bytes were: both
        // indexes lie within their enumerations, no quote is left in the value, and nothing is
        // pending.
        if (record->typeIndex < 0 || record->typeIndex > vtSwitch || record->storageIndex < 0 ||
            record->storageIndex > scRegistry || record->catalogueValue.Find(L'"') >= 0 ||
            record->hasPendingValue) {
            std::abort();
        }
    }
    return 0;
}
