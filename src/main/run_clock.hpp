#pragma once
// The local date and time of day as the run records them.
#include <string>

// Clock texts: date yyyymmdd and time hhmmss.sss, local time.
void clock_texts(std::string& yyyymmdd, std::string& hhmmss_sss);

// Run date yyyy.mm.dd and run time hh:mm:ss from the clock texts.
void run_date_and_time(const std::string& yyyymmdd, const std::string& hhmmss_sss,
                       std::string& run_date, std::string& run_time);
