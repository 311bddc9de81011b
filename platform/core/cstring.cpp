/*
 * Implements a wide string class over a single std::wstring, text_, with positions and lengths
 * passed as int. Null text mostly counts as empty and out-of-range positions are clamped or
 * ignored, while searches answer -1. Edits work on text_ in place and return the object for
 * chaining, a count of changes or the new length. A caller that writes through GetBuffer has to
 * call ReleaseBuffer afterwards, because text_ may hold padding until then.
 */
#include "afx/cstring.h"

#include "afx/module_state.h"
#include "win/resource.h"
#include "win/runtime.h"

#include <algorithm>
#include <cstdint>

namespace {

std::size_t Length(const wchar_t* text) {
    return text == nullptr ? 0 : PlatformStrLen(text);
}

// Clamps a start and count to the string, as the class library does for out-of-range
// arguments.
std::pair<std::size_t, std::size_t> Clamp(const std::wstring& text, int first, int count) {
    const std::size_t size = text.size();
    const std::size_t start = first < 0 ? 0 : std::min<std::size_t>(first, size);
    // The start is already held to the size, so size - start cannot wrap. For "hello", first 3 and
    // count 10 give start 3 and n = min(10, 2) = 2.
    const std::size_t n = count < 0 ? 0 : std::min<std::size_t>(count, size - start);
    return {start, n};
}

} // namespace

CString::CString(const wchar_t* text) : text_(text == nullptr ? L"" : text) {}

CString::CString(const wchar_t* text, int length) {
    if (text != nullptr && length > 0) {
        // Takes exactly length characters, zeros included, so the caller must have that many
        // readable.
        text_.assign(text, static_cast<std::size_t>(length));
    }
}

// A repeat of zero or less gives an empty string; without the test a negative one would turn into
// a huge size.
CString::CString(wchar_t c, int repeat) : text_(repeat > 0 ? repeat : 0, c) {}

CString& CString::operator=(const wchar_t* text) {
    text_ = text == nullptr ? L"" : text;
    return *this;
}

CString& CString::operator=(wchar_t c) {
    text_.assign(1, c);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    if (text != nullptr) {
        text_ += text;
    }
    return *this;
}

CString& CString::operator+=(wchar_t c) {
    text_ += c;
    return *this;
}

wchar_t CString::GetAt(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. An index equal to
    // the length gives 0, like any other outside the text.
    return index >= 0 && static_cast<std::size_t>(index) < text_.size() ? text_[index] : 0;
}

void CString::SetAt(int index, wchar_t c) {
    if (index >= 0 && static_cast<std::size_t>(index) < text_.size()) {
        text_[index] = c;
    }
}

// The padding counts as text until ReleaseBuffer runs: "abc" with a minLength of 10 has size 10,
// seven of them zeros. The pointer leads into text_ itself, so a later change of the string can
// make it stale.
wchar_t* CString::GetBuffer(int minLength) {
    // The extra room holds terminators, so that ReleaseBuffer(-1) finds the end.
    if (minLength > 0 && text_.size() < static_cast<std::size_t>(minLength)) {
        text_.resize(static_cast<std::size_t>(minLength), 0);
    }
    return text_.data();
}

// Sets the size exactly, cutting longer text and filling shorter text with zeros; zero or less
// empties the string.
wchar_t* CString::GetBufferSetLength(int length) {
    text_.resize(length > 0 ? static_cast<std::size_t>(length) : 0, 0);
    return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        // Counts up to the first zero, so text that the caller wrote behind an embedded zero is
        // dropped.
        text_.resize(Length(text_.c_str()));
    } else {
        // Can only shorten: a length above the current size is held to it, since the buffer handed
        // out was no longer than that.
        text_.resize(std::min<std::size_t>(static_cast<std::size_t>(newLength), text_.size()));
    }
}

int CString::Compare(const wchar_t* other) const {
    const int r = text_.compare(other == nullptr ? L"" : other);
    // Reduces the library's result, of which only the sign is defined, to exactly -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
    // Unlike Compare, this passes the library's number on as it is, so callers should test only
    // its sign. It also stops at an embedded zero.
    return _wcsicmp(text_.c_str(), other == nullptr ? L"" : other);
}

CString CString::Left(int count) const {
    const auto [start, n] = Clamp(text_, 0, count);
    return CString(text_.substr(start, n));
}

CString CString::Right(int count) const {
    const std::size_t n = count < 0 ? 0 : std::min<std::size_t>(count, text_.size());
    return CString(text_.substr(text_.size() - n));
}

CString CString::Mid(int first) const {
    // Asks for the whole size and leaves it to Clamp to cut that to what follows first. The
    // INT32_MAX bound keeps the cast from turning negative.
    return Mid(first, static_cast<int>(std::min<std::size_t>(text_.size(), INT32_MAX)));
}

CString CString::Mid(int first, int count) const {
    const auto [start, n] = Clamp(text_, first, count);
    return CString(text_.substr(start, n));
}

int CString::Find(wchar_t c, int start) const {
    if (start < 0 || static_cast<std::size_t>(start) > text_.size()) {
        return -1;
    }
    const std::size_t at = text_.find(c, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
    // A start equal to the length is allowed. Only an empty sub can match there: in a string of
    // three characters, Find(L"", 3) gives 3.
    if (sub == nullptr || start < 0 || static_cast<std::size_t>(start) > text_.size()) {
        return -1;
    }
    const std::size_t at = text_.find(sub, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t c) const {
    const std::size_t at = text_.rfind(c);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
    if (set == nullptr) {
        return -1;
    }
    const std::size_t at = text_.find_first_of(set);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(wchar_t from, wchar_t to) {
    int count = 0;
    for (wchar_t& c : text_) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

// Looks for matches in the old text only, so a replacement that contains `from` is not replaced
// again. Matches do not overlap: "aaa" with "aa" to "b" matches at 0, goes on at 2 and gives "ba"
// with a count of 1.
int CString::Replace(const wchar_t* from, const wchar_t* to) {
    const std::size_t fromLength = Length(from);
    // An empty pattern would match at every position without moving pos forward, so the loop would
    // not end.
    if (fromLength == 0) {
        return 0;
    }
    const std::wstring replacement = to == nullptr ? L"" : to;
    std::wstring result;
    int count = 0;
    std::size_t pos = 0;
    for (std::size_t at; (at = text_.find(from, pos, fromLength)) != std::wstring::npos;
         pos = at + fromLength) {
        result.append(text_, pos, at - pos);
        result += replacement;
        ++count;
    }
    if (count > 0) {
        // The tail behind the last match is still to be copied. Without a match text_ stays
        // untouched.
        result.append(text_, pos, std::wstring::npos);
        text_ = std::move(result);
    }
    return count;
}

int CString::Remove(wchar_t c) {
    const std::size_t before = text_.size();
    std::erase(text_, c);
    return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t c) {
    // A negative index inserts at the front and one beyond the end appends.
    const std::size_t at = index < 0 ? 0 : std::min<std::size_t>(index, text_.size());
    text_.insert(at, 1, c);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    const std::size_t at = index < 0 ? 0 : std::min<std::size_t>(index, text_.size());
    if (text != nullptr) {
        text_.insert(at, text);
    }
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A range that reaches past the end deletes only what is there, and a start past the end
    // deletes nothing; the result is the length that remains.
    const auto [start, n] = Clamp(text_, index, count);
    text_.erase(start, n);
    return GetLength();
}

CString& CString::Trim() {
    // The tail goes first, which leaves TrimLeft fewer characters to move.
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    std::size_t i = 0;
    while (i < text_.size() && IsPlatformSpace(text_[i])) {
        ++i;
    }
    text_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    std::size_t n = text_.size();
    while (n > 0 && IsPlatformSpace(text_[n - 1])) {
        --n;
    }
    text_.resize(n);
    return *this;
}

CString& CString::Trim(wchar_t c) {
    return TrimRight(c).TrimLeft(c);
}

CString& CString::TrimLeft(wchar_t c) {
    // When the string holds nothing but c, the search gives npos; min turns that into the size and
    // everything is erased.
    text_.erase(0, std::min(text_.find_first_not_of(c), text_.size()));
    return *this;
}

CString& CString::TrimRight(wchar_t c) {
    const std::size_t last = text_.find_last_not_of(c);
    // last is an index, so the length is one more: for "xxabxx" and 'x' it is 3, which leaves the
    // four characters "xxab".
    text_.resize(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper() {
    for (wchar_t& c : text_) {
        c = PlatformToUpper(c);
    }
    return *this;
}

CString& CString::MakeLower() {
    for (wchar_t& c : text_) {
        c = PlatformToLower(c);
    }
    return *this;
}

// Finds the module that has the block and leaves the reading to the other overload. Id 100 lies in
// block (100 >> 4) + 1 = 7.
BOOL CString::LoadString(UINT id) {
    // String tables hold sixteen strings a block; the block's number is what is looked up.
    const HINSTANCE instance = AfxFindResourceHandle(MAKEINTRESOURCEW((id >> 4) + 1), RT_STRING);
    return LoadString(instance, id);
}

// A failed load empties the string, so no earlier text is left beside the FALSE. In the Windows
// branch a length of 0 is also a failure, so an empty entry counts as missing.
BOOL CString::LoadString(HINSTANCE instance, UINT id) {
#ifdef _WIN32
    // With no buffer, USER32 gives a pointer to the table's text, which is not terminated.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) {
        text_.clear();
        return FALSE;
    }
    text_.assign(text, static_cast<std::size_t>(length));
#else
    const wchar_t* text = platform::res::FindString(instance, id);
    if (text == nullptr) {
        text_.clear();
        return FALSE;
    }
    text_ = text;
#endif
    return TRUE;
}

CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const wchar_t* b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b) {
    // The constructor turns a null `a` into an empty string, so the sum is then just b.
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b) {
    CString r(a);
    r += b;
    return r;
}

bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}

bool operator==(const CString& a, const wchar_t* b) {
    // Null compares equal to an empty string, as in Compare.
    return a.str() == (b == nullptr ? L"" : b);
}

bool operator<(const CString& a, const CString& b) {
    // Orders by character value, so case matters and "Z" comes before "a".
    return a.str() < b.str();
}
