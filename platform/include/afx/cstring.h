// CString: the class library's wide string, a sequence of UTF-16 code units.
#pragma once

#include "win/format.h"
#include "win/types.h"

#include <string>

// Holds text in a single std::wstring and wraps it in an interface of int lengths and
// null-terminated pointers. Reads go straight to that member, while both Format overloads and
// AppendFormat pack their arguments into an array for platform::FormatWide and then replace or
// extend the text. The id overload of Format first loads its format string from the string table
// and then joins the same path. Pointers handed out refer to the member's own storage, so a later
// change to the string can leave them dangling.
class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    CString(wchar_t c, int repeat = 1);
    // Copies the whole wstring, embedded terminators included: GetLength counts them, but code
    // reading through the plain pointer stops at the first one.
    explicit CString(const std::wstring& text) : text_(text) {}
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t c);
    CString& operator+=(const CString& other);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t c);

    // Lets a CString go wherever a const wchar_t* is expected; the pointer must not outlive the
    // string or be kept across a change to it.
    operator const wchar_t*() const { return text_.c_str(); }
    const wchar_t* GetString() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }

    // Counts code units, so a character beyond U+FFFF adds 2.
    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t c);
    wchar_t operator[](int index) const { return GetAt(index); }

    // The buffer stays valid until ReleaseBuffer; ReleaseBuffer(-1) takes the length from the
    // first terminator.
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(wchar_t c, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    int FindOneOf(const wchar_t* set) const;

    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Remove(wchar_t c);
    int Insert(int index, wchar_t c);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(wchar_t c);
    CString& TrimLeft(wchar_t c);
    CString& TrimRight(wchar_t c);
    CString& MakeUpper();
    CString& MakeLower();

    // Loads a string-table entry, searching the framework's current resource source first
    // (AfxFindResourceHandle). Gives FALSE and leaves the string empty when not found.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE instance, UINT id);

    template <class... A> void Format(const wchar_t* format, const A&... args) {
        // The extra 0 keeps the array from having no elements when there are no arguments. With
        // two arguments the array has three elements and the span below covers the first two.
        const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
        // The call finishes before text_ is assigned, so a format or argument pointing into this
        // same string can still be read while the result is built.
        text_ = platform::FormatWide(format, std::span(list, sizeof...(A)));
    }
    template <class... A> void Format(UINT formatId, const A&... args) {
        // A separate string takes the loaded format, so this object's text stays intact for
        // arguments that refer to it. An id that is not found leaves the format empty.
        CString format;
        format.LoadString(formatId);
        Format(format.GetString(), args...);
    }
    template <class... A> void AppendFormat(const wchar_t* format, const A&... args) {
        const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
        text_ += platform::FormatWide(format, std::span(list, sizeof...(A)));
    }

private:
    std::wstring text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const wchar_t* b);
bool operator<(const CString& a, const CString& b);

using CStringW = CString;
