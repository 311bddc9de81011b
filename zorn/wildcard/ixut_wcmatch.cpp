// The host's wildcard match.
#include "ixut.h"

#include "wildcard_matcher.h"

#include <cwchar>
#include <memory>
#include <string>

namespace {

// A list is filtered with one mask for many names: the last pattern stays compiled.
struct LastPattern {
    std::wstring text;
    bool ignoreCase = false;
    std::unique_ptr<zorn::wildcard::WildcardMatcher> matcher;
};

// The cached pattern is compared on every call. Most masks are a few characters long, and
// a loop compares them fastest; a long one is left to the library's vector comparison,
// which stops at the text's end, as the text may be shorter.
bool SameText(const std::wstring& known, const wchar_t* text) {
    constexpr std::size_t kShort = 32;
    if (known.size() > kShort) {
        return std::wcsncmp(known.c_str(), text, known.size() + 1) == 0;
    }
    std::size_t i = 0;
    for (; i < known.size(); ++i) {
        if (known[i] != text[i]) {
            return false;
        }
    }
    return text[i] == L'\0';
}

const zorn::wildcard::WildcardMatcher& MatcherFor(const wchar_t* pattern, bool ignoreCase) {
    // The library is loaded with the host, so its thread storage can be reached directly.
    __attribute__((tls_model("initial-exec"))) thread_local LastPattern last;
    if (!last.matcher || last.ignoreCase != ignoreCase || !SameText(last.text, pattern)) {
        last.matcher = std::make_unique<zorn::wildcard::WildcardMatcher>(pattern, ignoreCase);
        last.text = pattern;
        last.ignoreCase = ignoreCase;
    }
    return *last.matcher;
}

} // namespace

bool ixutWcMatchEx(const wchar_t* text, const wchar_t* pattern, bool ignoreCase) {
    if (text == nullptr || pattern == nullptr) {
        return false;
    }
    return MatcherFor(pattern, ignoreCase).Matches(text);
}
