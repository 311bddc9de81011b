// Feeds any bytes to the encoded text file's readers, in every encoding and setting, and to
// the code page conversions they rest on.
//
// Input: one byte of settings (encoding, escapes, the class's CR LF, binary or text mode,
// the size the buffer reader gets), one byte choosing the ANSI code page, then the file.

#include "IxCStdioFile.h"

#include "win/codepage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const UINT kCodePages[] = {1252, 932,  936,  949,  950,  874,  1250,   1251,
                           1253, 1254, 1255, 1256, 1257, 1258, CP_UTF8};

// One scratch file for the whole run, rewritten for every input.
class ScratchFile {
public:
    ScratchFile() {
        char pattern[] = "/tmp/textio-fuzz-XXXXXX";
        descriptor_ = mkstemp(pattern);
        if (descriptor_ < 0) {
            std::abort();
        }
        path_ = pattern;
        widePath_.assign(path_.begin(), path_.end());
    }
    ~ScratchFile() {
        close(descriptor_);
        unlink(path_.c_str());
    }
    void Fill(const uint8_t* data, size_t size) {
        if (ftruncate(descriptor_, 0) != 0 ||
            pwrite(descriptor_, data, size, 0) != static_cast<ssize_t>(size)) {
            std::abort();
        }
    }
    const wchar_t* WidePath() const { return widePath_.c_str(); }

private:
    int descriptor_ = -1;
    std::string path_;
    std::wstring widePath_;
};

void ReadLines(IxCStdioFile& file) {
    CString line;
    while (file.ReadString(line)) {
    }
}

void ReadPieces(IxCStdioFile& file, UINT nMax) {
    std::vector<wchar_t> buffer(nMax + 1);
    while (file.ReadString(buffer.data(), nMax) != nullptr) {
    }
}

void Convert(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) {
        return;
    }
    std::vector<wchar_t> wide(size * 2);
    const int units =
        MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(data), static_cast<int>(size),
                            wide.data(), static_cast<int>(wide.size()));
    if (units <= 0) {
        return;
    }
    std::vector<char> bytes(static_cast<size_t>(units) * 4);
    BOOL usedDefault = FALSE;
    const bool utf8 = GetACP() == CP_UTF8;
    WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(), units, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, utf8 ? nullptr : &usedDefault);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    if (size < 2) {
        return 0;
    }
    const uint8_t settings = data[0];
    platform::SetActiveCodePage(kCodePages[data[1] % (sizeof(kCodePages) / sizeof(UINT))]);
    scratch.Fill(data + 2, size - 2);

    IxCStdioFile file;
    file.SetEncoding(encodingAnsi + (settings & 3));
    file.SetEscapes((settings & 4) != 0);
    file.SetCrLf((settings & 8) != 0);
    const UINT type = (settings & 16) != 0 ? CFile::typeBinary : CFile::typeText;
    if (!file.Open(scratch.WidePath(), type)) {
        std::abort();
    }
    ReadLines(file);
    file.Seek(0, CFile::begin);
    ReadPieces(file, 1 + (settings >> 5) * 2);
    file.Close();
    Convert(data + 2, size - 2);
    return 0;
}
