/*
 * Takes the clock as two compact texts and cuts them by position into a dotted date and a
 * colon-separated time.
 */
#include "main/run_clock.hpp"

#include "framework/sys/system_services.hpp"

void clock_texts(std::string& yyyymmdd, std::string& hhmmss_sss) {
  yyyymmdd = sys::services().clock_date();
  hhmmss_sss = sys::services().clock_time();
}

void run_date_and_time(const std::string& yyyymmdd, const std::string& hhmmss_sss,
                       std::string& run_date, std::string& run_time) {
  // 20240309 becomes 2024.03.09; a text under six characters makes substr throw std::out_of_range.
  run_date = yyyymmdd.substr(0, 4) + "." + yyyymmdd.substr(4, 2) + "." + yyyymmdd.substr(6, 2);
  // 140507.250 becomes 14:05:07, the fraction cut, not rounded.
  run_time = hhmmss_sss.substr(0, 2) + ":" + hhmmss_sss.substr(2, 2) + ":" + hhmmss_sss.substr(4, 2);
}
