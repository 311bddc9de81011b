/*
 * Reads topics out of a help file by name. Open checks just that the path is a regular file and
 * stores it; ReadTopic normalises the name and has ReadWithChmlib open, read and close the file
 * anew inside RunIsolated. No chmlib handle outlives a read.
 */
#include "chm_archive.h"

#include "isolated_call.h"
#include "topic_path.h"

#include <chm_lib.h>
#include <sys/stat.h>

namespace platform::hhctrl {

namespace {

// What the child process does: all of chmlib's work on the file.
std::optional<std::string> ReadWithChmlib(const std::string& path, const std::string& name) {
    chmFile* file = chm_open(path.c_str());
    if (file == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    chmUnitInfo unit{};
    if (chm_resolve_object(file, name.c_str(), &unit) == CHM_RESOLVE_SUCCESS &&
        unit.length <= ChmArchive::kMaxTopicBytes &&
        !std::string_view(unit.path).ends_with('/')) { // a folder is no topic
        // The length comes from the file, and the limit above is tested before this allocation
        // relies on it.
        bytes.emplace(static_cast<std::size_t>(unit.length), '\0');
        // An empty topic is a success with no bytes; chmlib is not asked for it.
        const LONGINT64 read =
            unit.length == 0
                ? 0
                : chm_retrieve_object(file, &unit, reinterpret_cast<unsigned char*>(bytes->data()),
                                      0, static_cast<LONGINT64>(unit.length));
        // A short read discards the buffer rather than hand on a partly filled page.
        if (read != static_cast<LONGINT64>(unit.length)) {
            bytes.reset();
        }
    }
    chm_close(file);
    return bytes;
}

} // namespace

std::unique_ptr<ChmArchive> ChmArchive::Open(const std::string& utf8Path) {
    struct stat info {};
    if (utf8Path.empty() || stat(utf8Path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    return std::unique_ptr<ChmArchive>(new ChmArchive(utf8Path));
}

std::optional<std::string> ChmArchive::ReadTopic(std::string_view topic) const {
    const std::string name = NormalizeTopic(topic);
    // Too long a name is turned away before a child process starts.
    if (name.size() > CHM_MAX_PATHLEN) {
        return std::nullopt;
    }
    return RunIsolated([&] { return ReadWithChmlib(path_, name); }, kMaxTopicBytes);
}

} // namespace platform::hhctrl
