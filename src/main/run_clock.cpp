#include "main/run_clock.hpp"

#include <cstdio>
#include <ctime>

void clock_texts(std::string& yyyymmdd, std::string& hhmmss_sss) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char date[48], time[64];
  std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  std::snprintf(time, sizeof time, "%02d%02d%02d.%03ld", local.tm_hour, local.tm_min, local.tm_sec,
                now.tv_nsec / 1000000L);
  yyyymmdd = date;
  hhmmss_sss = time;
}

void run_date_and_time(const std::string& yyyymmdd, const std::string& hhmmss_sss,
                       std::string& run_date, std::string& run_time) {
  run_date = yyyymmdd.substr(0, 4) + "." + yyyymmdd.substr(4, 2) + "." + yyyymmdd.substr(6, 2);
  run_time = hhmmss_sss.substr(0, 2) + ":" + hhmmss_sss.substr(2, 2) + ":" + hhmmss_sss.substr(4, 2);
}
