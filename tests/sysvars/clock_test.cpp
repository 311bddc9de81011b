/*
 * Checks the Julian and calendar forms of a date, first as plain conversions of fixed times, then
 * through DATE and CDATE with a clock and time zone that the test controls. The second part
 * changes the zone of the whole process and puts it back at its end.
 */
#include "buffers.h"
#include "clock_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace sysvars_test;

namespace {

using zorn::vars::LocalTime;

struct DateCase {
    LocalTime time;
    double julian;
    double calendar;
};

class DateTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateTest, JulianAndCalendarForms) {
    // Doubles of this size lie about 5e-10 apart, so the tolerance allows roughly two steps.
    EXPECT_NEAR(zorn::vars::JulianDate(GetParam().time), GetParam().julian, 1e-9);
    EXPECT_NEAR(zorn::vars::CalendarDate(GetParam().time), GetParam().calendar, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateTest,
    testing::Values(
        DateCase{{1970, 1, 1, 0, 0, 0, 0}, 2440587.5, 19700101.0},
        DateCase{{2000, 1, 1, 12, 0, 0, 0}, 2451545.0, 20000101.12},
        DateCase{{1858, 11, 17, 0, 0, 0, 0}, 2400000.5, 18581117.0},
        DateCase{{2024, 2, 29, 18, 30, 15, 500}, 2460370.25 + 1815.5 / 86400, 20240229.1830155},
        DateCase{
            {1999, 12, 31, 23, 59, 59, 999}, 2451543.5 + 86399.999 / 86400, 19991231.235959999}));

// Sets the process's time zone; null removes the setting.
void SetZone(const char* zone) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    _putenv_s("TZ", zone != nullptr ? zone : "");
    _tzset();
#else
    if (zone != nullptr) {
        setenv("TZ", zone, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
#endif
}

// The date variables are worked out from the clock at each read, in local time.
TEST(SysVarsDate, ReadsTheClockInLocalTime) {
    const char* oldZone = std::getenv("TZ");
    // Copied, because changing TZ may invalidate the pointer from getenv.
    const std::string saved = oldZone != nullptr ? oldZone : "";
    SetZone("UTC0");
    zorn::SysVars vars;
    // 2000-01-01 12:00:00.250 UTC
    auto now = std::chrono::system_clock::from_time_t(946728000) + std::chrono::milliseconds(250);
    vars.SetClock([&now] { return now; });
    EXPECT_NEAR(GetReal(vars, L"DATE"), 2451545.0 + 0.25 / 86400, 1e-9);
    EXPECT_NEAR(GetReal(vars, L"CDATE"), 20000101.12000025, 1e-8);
    // The clock holds `now` by reference, so the next read sees midnight of January 3.
    now += std::chrono::hours(36);
    EXPECT_NEAR(GetReal(vars, L"DATE"), 2451546.5 + 0.25 / 86400, 1e-9);
    // POSIX zones count westward, so CET-1 is one hour ahead of UTC and the hour becomes 01.
    SetZone("CET-1");
    EXPECT_NEAR(GetReal(vars, L"CDATE"), 20000103.01000025, 1e-8);
    SetZone(oldZone != nullptr ? saved.c_str() : nullptr);
}

} // namespace
