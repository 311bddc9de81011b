// Makes a code page the active one for a scope.
#pragma once

#include "win/codepage.h"

#include <gtest/gtest.h>

class ScopedCodePage {
public:
    explicit ScopedCodePage(UINT codePage);
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;
    ~ScopedCodePage();

    // Whether the code page asked for is the active one. Windows fixes the active code page
    // for the whole system (Wine takes it from the locale it starts in): there a case for
    // another one cannot run, and the win32 tests run the program again in those locales.
    bool Active() const { return GetACP() == codePage_; }

private:
    UINT codePage_;
    UINT previous_;
};

// Skips the rest of a test whose code page could not be made the active one.
#define SKIP_UNLESS_ACTIVE(scope)                                                                  \
    if (!(scope).Active())                                                                         \
    GTEST_SKIP() << "the active code page is " << GetACP()
