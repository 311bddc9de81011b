/*
 * Drives the host's drawing functions under a clock that the test sets and checks the times which
 * TDCREATE and TDUPDATE then report. The tests move the clock with At, which also returns what
 * DATE reads at that instant, then make, save or open a drawing and compare the variables with the
 * value they kept. So no test depends on how a time is coded as a number.
 */
#include "korvel_test/temp_folder.h"
#include "output_capture.h"
#include "zorn/drawing.h"
#include "zorn/sysvars.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using korvel::test::TempFolder;
using namespace std::chrono;

double Real(const wchar_t* name) {
    ResultBuffer value;
    EXPECT_EQ(zorn::SysVars::Instance().Get(name, &value), IX_RTNORM) << name;
    return value.real;
}

// The host's clock stands at `now`; DATE gives what each time variable should then hold.
class DrawingTimesTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda reads `now` through the fixture at each call, so TearDown must put the system
        // clock back before the fixture is destroyed.
        zorn::SysVars::Instance().SetClock([this] { return now; });
    }
    void TearDown() override { zorn::SysVars::Instance().SetClock(system_clock::now); }

    double At(sys_days day, hours hour) {
        now = day + hour;
        return Real(L"DATE");
    }

    OutputCapture output;
    TempFolder folder;
    system_clock::time_point now;
};

TEST_F(DrawingTimesTest, ANewDrawingTakesTheTimeItIsMade) {
    const double made = At(2024y / 3 / 1, 10h);
    zorn::StartDrawing(folder / "plan.dwg");
    EXPECT_EQ(Real(L"TDCREATE"), made);
    EXPECT_FALSE(zorn::DrawingHasUnsavedChanges());
}

TEST_F(DrawingTimesTest, ASaveTakesItsTimeAndTheFileKeepsBothTimes) {
    const double made = At(2024y / 3 / 1, 10h);
    zorn::StartDrawing(folder / "plan.dwg");
    const double saved = At(2024y / 3 / 2, 15h);
    ASSERT_NE(saved, made);
    ASSERT_TRUE(zorn::SaveDrawing(std::nullopt));
    EXPECT_EQ(Real(L"TDUPDATE"), saved);
    EXPECT_EQ(Real(L"TDCREATE"), made);

    At(2024y / 3 / 5, 9h);
    // With another drawing current and the clock moved on, both old times can come only from
    // plan.dwg.
    zorn::StartDrawing(folder / "other.dwg");
    ASSERT_TRUE(zorn::OpenDrawing(folder / "plan.dwg"));
    EXPECT_EQ(Real(L"TDCREATE"), made);
    EXPECT_EQ(Real(L"TDUPDATE"), saved);
}

TEST_F(DrawingTimesTest, ASaveThatFailsKeepsTheTimeOfTheLastOne) {
    At(2024y / 3 / 1, 10h);
    zorn::StartDrawing(folder / "plan.dwg");
    const double saved = At(2024y / 3 / 2, 15h);
    ASSERT_TRUE(zorn::SaveDrawing(std::nullopt));
    At(2024y / 3 / 3, 8h);
    EXPECT_FALSE(zorn::SaveDrawing(folder / "no such folder" / "plan.dwg"));
    EXPECT_EQ(Real(L"TDUPDATE"), saved);
}

} // namespace
