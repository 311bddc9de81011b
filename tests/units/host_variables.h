// A small variable table that stands in for the host while the unit formatting reads its
// current settings.
#pragma once

#include "zorn/unit_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

class HostVariables : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void SetShort(const std::wstring& name, short value);
    void SetReal(const std::wstring& name, double value);
    void SetText(const std::wstring& name, const std::wstring& value);

public:
    // Strings the fake host handed out and that came back through the free function.
    static int freedTexts;
};
