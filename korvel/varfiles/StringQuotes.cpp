/*
 * Adds and removes the quotes of "String" values as a matching pair. A value that is itself "a" in
 * quotes is written with two pairs, and the reader takes off just one.
 */
#include "StringQuotes.h"

namespace {

bool IsEnclosed(const CString& value) {
    const int length = value.GetLength();
    return length >= 2 && value[0] == L'"' && value[length - 1] == L'"';
}

} // namespace

CString QuotedForSaveFile(const CString& value) {
    if (value.Find(L' ') < 0 && !IsEnclosed(value)) {
        return value;
    }
    return L"\"" + value + L"\"";
}

void TakeOffSaveQuotes(CString& value) {
    if (IsEnclosed(value)) {
        value = value.Mid(1, value.GetLength() - 2);
    }
}
