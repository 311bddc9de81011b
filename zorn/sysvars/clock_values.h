// DATE and CDATE: the local date and time as a Julian date and as YYYYMMDD.HHMMSSmmm.
#pragma once

#include "sysvar_def.h"

#include <chrono>

namespace zorn::vars {

struct LocalTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Days and the fraction of the day since noon of 1 January 4713 BC (Julian calendar).
double JulianDate(const LocalTime& time);
// The calendar date as the whole part, the time of day as the fraction.
double CalendarDate(const LocalTime& time);
LocalTime ToLocalTime(std::chrono::system_clock::time_point time);

// The value of a computed variable at `time`.
double ComputedValue(Computed computed, std::chrono::system_clock::time_point time);

} // namespace zorn::vars
