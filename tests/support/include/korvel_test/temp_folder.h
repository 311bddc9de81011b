// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace korvel::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // path() / name
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes a file (binary, as given) and gives its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;
    // The content of a file, or empty when it cannot be read.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

} // namespace korvel::test
