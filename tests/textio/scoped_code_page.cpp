#include "scoped_code_page.h"

#include <gtest/gtest.h>

ScopedCodePage::ScopedCodePage(UINT codePage) : previous_(GetACP()) {
    EXPECT_TRUE(platform::SetActiveCodePage(codePage)) << codePage;
}

ScopedCodePage::~ScopedCodePage() {
    platform::SetActiveCodePage(previous_);
}
