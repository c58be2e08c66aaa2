#pragma once
// Run time and processor time of the fatigue and composite-pipe extreme analyses.
#include <string>

// A reading of the clock: the time of day as hhmmss.sss and the processor time in seconds.
struct RunClockReading {
  std::string time_of_day;
  float cpu_seconds = 0.0f;
};

RunClockReading READ_RUN_CLOCK();

// Seconds of the day of a clock text hhmmss.sss (its first 10 characters are left-adjusted
// in place first): hours and minutes as I2 fields, seconds read free-format.
float TIME_TO_SECONDS(std::string& time);

// Elapsed wall-clock seconds between two readings; a step that runs past midnight gets its
// true elapsed time (when shorter than a day).
float ELAPSED_SECONDS(const RunClockReading& start, const RunClockReading& end);

// The "Fatigue Runtime Statistics :" block with the fatigue counts, to the listing, to the
// screen in an interactive run and to the manager interface file when it is on.
void FATIGUE_RUNTIME_STATISTICS(int listing_unit, int screen_unit, const RunClockReading& start,
                                const RunClockReading& end);

// The "TCP LRFD Runtime Statistics :" block, to the listing only.
void TCP_RUNTIME_STATISTICS(int listing_unit, const RunClockReading& start,
                            const RunClockReading& end);
