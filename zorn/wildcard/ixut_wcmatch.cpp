// The host's wildcard match.
#include "ixut.h"

#include "wildcard_matcher.h"

#include <memory>
#include <string>

namespace {

// A list is filtered with one mask for many names: the last pattern stays compiled.
struct LastPattern {
    std::wstring text;
    bool ignoreCase = false;
    std::unique_ptr<zorn::wildcard::WildcardMatcher> matcher;
};

const zorn::wildcard::WildcardMatcher& MatcherFor(const wchar_t* pattern, bool ignoreCase) {
    thread_local LastPattern last;
    if (!last.matcher || last.ignoreCase != ignoreCase || last.text != pattern) {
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
