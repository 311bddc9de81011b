/*
 * Builds one block of pseudo-random text and, from it, one large file per encoding, all kept for
 * the life of the process. A request for an encoded file looks in a map first; on a miss the text
 * is written out repeatedly under a path in the temporary folder. Function-local statics hold the
 * folder, the text and the map, so nothing is made before it is asked for, and the folder is
 * removed when the statics are destroyed.
 */
#include "bench_corpus.h"

#include "IxCStdioFile.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

namespace textio_bench {
namespace {

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "textio-bench-XXXXXX");
        // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

std::wstring MakeSample() {
    const wchar_t* const words[] = {L"ANGBASE",      L"Real",  L"Drawing",   L"\"0\"",
                                    L"angle",        L"of",    L"the",       L"base",
                                    L"direction",    L"value", L"caf\u00E9", L"na\u00EFve",
                                    L"\u4E2D\u6587", L"LUNITS"};
    // The fixed seed gives the same words on each run with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(words) / sizeof(words[0]) - 1);
    std::wstring text;
    while (text.size() < 1024 * 1024) {
        for (int w = 0; w < 8; ++w) {
            text += words[pick(random)];
            text += w == 7 ? L'\n' : L' ';
        }
    }
    return text;
}

std::string WriteFile(int encoding) {
    const std::string path = TheFolder().Path("read-" + std::to_string(encoding));
    const std::wstring widePath(path.begin(), path.end());
    IxCStdioFile file;
    file.SetEncoding(encoding);
    if (!file.Open(widePath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        std::abort();
    }
    // The size is checked only between whole samples, so the file ends at or somewhat past
    // kFileBytes.
    while (file.GetPosition() < kFileBytes) {
        file.WriteString(SampleText().c_str());
    }
    file.Close();
    return path;
}

} // namespace

const std::wstring& SampleText() {
    static const std::wstring text = MakeSample();
    return text;
}

const std::string& EncodedFile(int encoding) {
    // Inserting into a std::map leaves its other elements where they are, so references handed out
    // earlier stay valid.
    static std::map<int, std::string> files;
    auto found = files.find(encoding);
    if (found == files.end()) {
        found = files.emplace(encoding, WriteFile(encoding)).first;
    }
    return found->second;
}

std::string ScratchPath(const std::string& name) {
    return TheFolder().Path(name);
}

} // namespace textio_bench
