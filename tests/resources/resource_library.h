// IxTreskoRes, loaded once for the whole test program the way the module loads it.
#pragma once

#include "win/resource.h"

#include <gtest/gtest.h>

class ResourceLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static HINSTANCE library;
};
