#include "GetVar.h"

#include <cmath>
#include <cwchar>
#include <limits>

namespace {

TCHAR varText[kVarTextSize];

// Host strings of this length or more do not fit, with room to spare, and are refused.
constexpr std::size_t kTooLong = kVarTextSize - 1;

// The host's number formatting writes into buffers of this size.
constexpr int kNumberSize = 256;

// The one read of a host variable. A string that the host hands out is freed with it.
class CHostValue {
public:
    explicit CHostValue(LPCTSTR name) : read(ixedGetVar(name, &value) == IX_RTNORM) {}
    ~CHostValue() {
        if (value.type == IX_RTSTR) {
            zorn_free(value.text);
        }
    }
    CHostValue(const CHostValue&) = delete;
    CHostValue& operator=(const CHostValue&) = delete;

    bool IsRead() const { return read; }
    short Type() const { return read ? value.type : 0; }
    const ResultBuffer& Buffer() const { return value; }

    // A real, short or long, and with `angleIsNumber` an angle, as a real.
    bool Number(bool angleIsNumber, double& number) const {
        switch (Type()) {
        case IX_RTANG:
            if (!angleIsNumber) {
                return false;
            }
            number = value.real;
            return true;
        case IX_RTREAL:
            number = value.real;
            return true;
        case IX_RTSHORT:
            number = value.shortValue;
            return true;
        case IX_RTLONG:
            number = value.longValue;
            return true;
        default:
            return false;
        }
    }

private:
    ResultBuffer value;
    bool read;
};

void CopyHostString(const wchar_t* text) {
    if (text != nullptr && wcslen(text) < kTooLong) {
        swprintf_s(varText, kVarTextSize, L"%s", text);
    } else {
        swprintf_s(varText, kVarTextSize, L"%s", L"Sysvar error, string too long");
    }
}

// Toward zero. A real beyond the 32-bit range, or not a number, has no integer value.
bool Truncated(double real, int& value) {
    const double whole = std::trunc(real);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return false;
    }
    value = static_cast<int>(whole);
    return true;
}

} // namespace

LPCTSTR GetVarText(LPCTSTR name) {
    varText[0] = L'\0';
    const CHostValue host(name);
    if (!host.IsRead()) {
        return varText;
    }
    const ResultBuffer& value = host.Buffer();
    switch (value.type) {
    case IX_RTREAL:
        ixdbRToS(value.real, -1, -1, varText, kVarTextSize);
        break;
    case IX_RTSHORT:
        swprintf_s(varText, kVarTextSize, L"%d", value.shortValue);
        break;
    case IX_RTANG:
        ixdbAngToS(value.real, -1, -1, varText, kVarTextSize);
        break;
    case IX_RTSTR:
        CopyHostString(value.text);
        break;
    case IX_RTLONG:
        swprintf_s(varText, kVarTextSize, L"%ld", value.longValue);
        break;
    default:
        swprintf_s(varText, kVarTextSize, L"%s", L"Sysvar error");
        break;
    }
    return varText;
}

int GetVarInt(LPCTSTR name) {
    int value = -1;
    return ReadIntVar(name, value) ? value : -1;
}

bool ReadIntVar(LPCTSTR name, int& value) {
    double number = 0.0;
    // A short or long is exact as a real, and whole: truncating leaves it as it was.
    return CHostValue(name).Number(false, number) && Truncated(number, value);
}

double GetVarReal(LPCTSTR name) {
    double number = 0.0;
    return CHostValue(name).Number(false, number) ? number : 0.0;
}

bool ReadRealVar(LPCTSTR name, double& value) {
    return CHostValue(name).Number(true, value);
}

bool ReadPointVar(LPCTSTR name, double (&point)[3]) {
    const CHostValue host(name);
    if (host.Type() != IX_RTPOINT && host.Type() != IX_RT3DPOINT) {
        return false;
    }
    const ResultBuffer& value = host.Buffer();
    point[0] = value.point[0];
    point[1] = value.point[1];
    point[2] = value.type == IX_RT3DPOINT ? value.point[2] : 0.0;
    return true;
}

bool ReadTextVar(LPCTSTR name, CString& text) {
    {
        const CHostValue host(name);
        if (!host.IsRead()) {
            text.Empty();
            return false;
        }
        if (host.Type() == IX_RTSTR) {
            const wchar_t* hostText = host.Buffer().text;
            text = hostText != nullptr ? hostText : L"";
            return true;
        }
    }
    text = GetVarText(name);
    return true;
}

CString FormatNumber(double value, int unitMode, int precision) {
    TCHAR number[kNumberSize];
    number[0] = L'\0';
    if (ixdbRToS(value, unitMode, precision, number, kNumberSize) != IX_RTNORM) {
        return CString();
    }
    return CString(number);
}

CString FormatPoint(const double (&point)[3], int coordinates, int unitMode, int precision,
                    LPCTSTR separator) {
    CString text;
    for (int i = 0; i < coordinates; ++i) {
        if (i > 0) {
            text += separator;
        }
        text += FormatNumber(point[i], unitMode, precision);
    }
    return text;
}
