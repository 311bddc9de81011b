/*
 * Turns a clock reading into the single numbers behind DATE and CDATE. ComputedValue breaks the
 * time point into local fields with ToLocalTime and hands them to JulianDate or CalendarDate,
 * which are plain arithmetic on those fields. Nothing is kept between calls.
 */
#include "clock_values.h"

#include <ctime>

namespace zorn::vars {

namespace {

// The Julian date of 1970-01-01 00:00.
constexpr double kUnixEpochJulian = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;

// The C runtimes name their thread-safe local time differently and take its arguments in
// the opposite order.
std::tm LocalFields(std::time_t time) {
    std::tm fields{};
#ifdef _WIN32
    localtime_s(&fields, &time);
#else
    localtime_r(&time, &fields);
#endif
    return fields;
}

// The floating-point factors keep the sum in double, so milliseconds are not lost to integer
// division; 12:00 gives 43200.
double SecondsOfDay(const LocalTime& time) {
    return time.hour * 3600.0 + time.minute * 60.0 + time.second + time.millisecond / 1000.0;
}

} // namespace

double JulianDate(const LocalTime& time) {
    using namespace std::chrono;
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    const double days = sys_days{date}.time_since_epoch().count();
    // Noon on 2000-01-01 is day 10957 plus half a day: 2440587.5 + 10957 + 0.5 = 2451545.
    return kUnixEpochJulian + days + SecondsOfDay(time) / kSecondsPerDay;
}

double CalendarDate(const LocalTime& time) {
    const double date = time.year * 10000.0 + time.month * 100.0 + time.day;
    // 14:30:15 becomes 143015, and the division by 1e6 moves it behind the point: 5 March 2024
    // then reads 20240305.143015.
    const double clock = time.hour * 10000.0 + time.minute * 100.0 + time.second;
    return date + clock / 1e6 + time.millisecond / 1e9;
}

LocalTime ToLocalTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down rather than toward zero keeps the remainder at 0 to 999 ms before 1970 too:
    // -0.25 s gives second -1 and 750 ms.
    const auto seconds = floor<std::chrono::seconds>(time);
    const std::time_t whole = system_clock::to_time_t(seconds);
    const std::tm fields = LocalFields(whole);
    return LocalTime{.year = fields.tm_year + 1900,
                     .month = fields.tm_mon + 1,
                     .day = fields.tm_mday,
                     .hour = fields.tm_hour,
                     .minute = fields.tm_min,
                     .second = fields.tm_sec,
                     .millisecond =
                         static_cast<int>(duration_cast<milliseconds>(time - seconds).count())};
}

double ComputedValue(Computed computed, std::chrono::system_clock::time_point time) {
    switch (computed) {
    case Computed::JulianDate:
        return JulianDate(ToLocalTime(time));
    case Computed::CalendarDate:
        return CalendarDate(ToLocalTime(time));
    case Computed::None:
        break;
    }
    return 0.0;
}

} // namespace zorn::vars
