/*
 * On Windows this only records the code pages; elsewhere it sets the requested one, failing the
 * test if refused, and restores the previous one.
 */
#include "scoped_code_page.h"

#include <gtest/gtest.h>

#ifdef _WIN32

ScopedCodePage::ScopedCodePage(UINT codePage) : codePage_(codePage), previous_(GetACP()) {}

ScopedCodePage::~ScopedCodePage() = default;

#else

ScopedCodePage::ScopedCodePage(UINT codePage) : codePage_(codePage), previous_(GetACP()) {
    EXPECT_TRUE(platform::SetActiveCodePage(codePage)) << codePage;
}

ScopedCodePage::~ScopedCodePage() {
    platform::SetActiveCodePage(previous_);
}

#endif
