// Any bytes as a save file, restored by the browser against the host's own variables: the
// restore reads the file to its end, and only catalogued variables can change.
#include "dialog/Korvel.h"
#include "module/ModuleEntry.h"

#include "zorn/sysvars.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A variable of every type, and the names with rules of their own.
const char kCatalogue[] = "*SNAPUNIT|2D point|Drawing|\"0\"\n\n"
                          "*UCSORG|3D point|Drawing|\"0\"\n\n"
                          "*UCSXDIR|3D vector|Drawing|\"0\"\n\n"
                          "*ANGDIR|Enum|Drawing|\"0\"\n\n"
                          "*LUPREC|Integer|Drawing|\"0\"\n\n"
                          "*DIMSCALE|Real|Drawing|\"0\"\n\n"
                          "*AUPREC|Short|Drawing|\"0\"\n\n"
                          "*DIMDSEP|Single character|Drawing|\"0\"\n\n"
                          "*PROJECTNAME|String|Drawing|\"0\"\n\n"
                          "*ORTHOMODE|Switch|Drawing|\"0\"\n\n"
                          "*DRAGMODE|Enum|Registry|\"0\"\n\n"
                          "*UCSICON|Enum|Drawing|\"0\"\n\n"
                          "*UCSAXISANG|Integer|Registry|\"0\"\n\n"
                          "*TREEMAX|Integer|Registry|\"0\"\n\n"
                          "*SMOOTHMESHMAXFACE|Integer|Registry|\"0\"\n\n"
                          "*UCSBASE|String|Drawing|\"0\"\n\n"
                          "#DWGNAME|String|Not Saved|\"0\"\n\n";

// None of these is in kCatalogue, so a save file that names one must leave its value as it was.
const wchar_t* const kOutside[] = {L"LUNITS", L"USERS1", L"USERI1", L"SNAPBASE"};

// Replaces the named file in the current folder and returns its full path. The fclose result
// counts too, because buffered bytes may fail only when they are flushed.
std::string Write(const char* name, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    return (std::filesystem::current_path() / name).string();
}

// Widens each char by itself, which gives the right text for ASCII paths only.
CString Wide(const std::string& text) {
    return CString(std::wstring(text.begin(), text.end()).c_str());
}

// What all inputs share: a scratch folder, the resource library and the catalogue file.
struct Setup {
    Setup() {
        // mkdtemp writes the folder's real name over the X's, so the string must be writable.
        std::string folder = "/tmp/restore-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        // The log lands in the current folder.
        std::filesystem::current_path(folder);
        platform::SetHostModuleFolder(KORVEL_BIN_DIR);
        resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
        if (resourceLibrary == nullptr) {
            std::abort();
        }
        // Less one for the literal's closing null, which is no part of the catalogue text.
        catalogue = Wide(Write("korvel.dat", reinterpret_cast<const std::uint8_t*>(kCatalogue),
                               sizeof(kCatalogue) - 1));
    }
    CString catalogue;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept: the folder is changed once, and each later input
    // overwrites in.svf there.
    static const Setup setup;
    auto& vars = zorn::SysVars::Instance();
    // SysVars outlives the input, so values left by one restore would reach the next. Starting
    // from the defaults, a failing input also fails when run alone.
    for (const auto storage : {zorn::Storage::Drawing, zorn::Storage::Viewport,
                               zorn::Storage::NotSaved, zorn::Storage::Registry}) {
        vars.ResetToDefaults(storage);
    }
    std::wstring before[std::size(kOutside)];
    for (std::size_t i = 0; i < std::size(kOutside); ++i) {
        before[i] = vars.ExactText(kOutside[i]);
    }
    CKorvel dialog;
    dialog.cataloguePath = setup.catalogue;
    // The catalogue loads first: if that fails, the save file is neither written nor restored. The
    // restore has to return true whatever the bytes, an empty file included.
    if (!dialog.LoadCatalogue() || !dialog.RestoreFromFile(Wide(Write("in.svf", data, size)))) {
        std::abort();
    }
    for (std::size_t i = 0; i < std::size(kOutside); ++i) {
        if (vars.ExactText(kOutside[i]) != before[i]) {
            std::abort();
        }
    }
    return 0;
}
