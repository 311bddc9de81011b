// Makes a code page the active one for a scope.
#pragma once

#include "win/codepage.h"

class ScopedCodePage {
public:
    explicit ScopedCodePage(UINT codePage);
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;
    ~ScopedCodePage();

private:
    UINT previous_;
};
