/*
 * Checks how ixdbRToS and ixdbAngToS behave when the caller's buffer is small, absent or of size
 * zero. GuardedBuffer fills its room with a marker, the call is told of a smaller size, and
 * GuardIntact then looks for changes beyond that size. A text that does not fit must give an error
 * and an empty string.
 */
#include "ixcore.h"
#include "ixdb.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr wchar_t kUntouched = L'#';

// A buffer with guard elements after the part the callee may use.
struct GuardedBuffer {
    // Larger than any size in the cases, so that a write past the stated size lands in the guard
    // and is seen.
    std::array<wchar_t, 64> room;
    GuardedBuffer() { room.fill(kUntouched); }
    bool GuardIntact(std::size_t usable) const {
        for (std::size_t i = usable; i < room.size(); ++i) {
            if (room[i] != kUntouched) {
                return false;
            }
        }
        return true;
    }
};

struct BufferCase {
    double value;
    int mode;
    std::size_t chars;
    int status;
    const wchar_t* expected;
};

void PrintTo(const BufferCase& c, std::ostream* out) {
    *out << c.value << " mode " << c.mode << " in " << c.chars;
}

class FormatBuffer : public ::testing::TestWithParam<BufferCase> {};

// Size 7 is one short for "15.5000", and size 1 holds the terminator alone. 123456789.0000 needs
// 15 elements, so at 13 the scientific form takes its place with 11. The feet and inches text
// fills its 10 exactly.
TEST_P(FormatBuffer, NeverWritesPastTheGivenSizeAndAlwaysTerminates) {
    const BufferCase& c = GetParam();
    GuardedBuffer buffer;
    EXPECT_EQ(ixdbRToS(c.value, c.mode, 4, buffer.room.data(), c.chars), c.status);
    EXPECT_EQ(std::wstring(buffer.room.data()), c.expected);
    EXPECT_TRUE(buffer.GuardIntact(c.chars));
}

// "15.5000" takes 8 elements with its terminator; its scientific form 11.
INSTANTIATE_TEST_SUITE_P(Sizes, FormatBuffer,
                         ::testing::Values(BufferCase{15.5, 2, 8, IX_RTNORM, L"15.5000"},
                                           BufferCase{15.5, 2, 7, IX_RTERROR, L""},
                                           BufferCase{15.5, 2, 1, IX_RTERROR, L""},
                                           BufferCase{123456789.0, 2, 13, IX_RTNORM, L"1.2346E+08"},
                                           BufferCase{15.5, 4, 10, IX_RTNORM, L"1'-3-1/2\""}));

// Written out, the number has 301 digits before the point, more than the 256 elements hold.
TEST(FormatBufferLimits, ANumberTooLongForTheBufferIsWrittenInScientificForm) {
    wchar_t text[256];
    ASSERT_EQ(ixdbRToS(-1e300, 2, 8, text, 256), IX_RTNORM);
    EXPECT_EQ(std::wstring(text), L"-1.00000000E+300");
}

TEST(FormatBufferLimits, NoBufferIsRefused) {
    wchar_t text[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(ixdbRToS(1.0, 2, 2, nullptr, 16), IX_RTERROR);
    EXPECT_EQ(ixdbRToS(1.0, 2, 2, text, 0), IX_RTERROR);
    EXPECT_EQ(ixdbAngToS(1.0, 0, 2, text, 0), IX_RTERROR);
    // With a size of zero not even a terminator may be written.
    EXPECT_EQ(text[0], kUntouched);
}

// The bearing at precision 8 needs far more than 6 elements, and no cut-off beginning of it may
// stay behind.
TEST(FormatBufferLimits, AnAngleThatDoesNotFitLeavesAnEmptyText) {
    GuardedBuffer buffer;
    EXPECT_EQ(ixdbAngToS(0.7, 4, 8, buffer.room.data(), 6), IX_RTERROR);
    EXPECT_EQ(buffer.room[0], L'\0');
    EXPECT_TRUE(buffer.GuardIntact(6));
}

} // namespace
