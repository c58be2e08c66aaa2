/*
 * Turns two readings of the run clock into elapsed run time and CPU time and writes them as the
 * closing statistics of the fatigue and TCP LRFD analyses. A caller takes one reading before the
 * work and one after it, then passes both to a statistics writer. CPU time is the plain difference
 * of the two readings, while run time goes through the time-of-day texts, which carry no date. The
 * fatigue counts come from the shared fatigue data areas at the moment of writing, so these must
 * still hold the run's values.
 */
#include "main/runtime_statistics.hpp"

#include <cstdint>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "framework/number_texts.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/sys/system_services.hpp"
#include "main/run_clock.hpp"
#include "platform/integer_field.hpp"
#include "platform/list_input.hpp"
#include "platform/units.hpp"

namespace {

// Shared by both statistics blocks; the values must follow in the order run time, CPU time.
constexpr const char* kTimeRecords =
    R"f((/,5X,'Total run time....................: ',G12.4,/,5X,'Total CPU time....................: ',G12.4))f";

void write_fatigue_block(int unit, float run_time, float cpu_time) {
  // The counts in eight columns, or in full where they need more (the product of the four,
  // formed in 64 bits, reaches beyond the INTEGERs).
  const int64_t analysed = int64_t{FATIGUE_CONDITION_DATA.NCOND} * FATIGUE_INPUT_DATA.NCASE *
                           FATIGUE_INPUT_DATA.NHOT * FATIGUE_INPUT_DATA.NPOS;
  recio::write(unit,
               R"f((/,/,5X,'Fatigue Runtime Statistics :',/,5X,'---------------------------',/))f");
  recio::write(
      unit,
      R"f((5X,'Number of short-term conditions...: ',A,/, 5X,'Number of fatigue cases...........: ',A,/, 5X,'Number of hot-spots...............: ',A,/, 5X,'Number of helix positions.........: ',A,/, 5X,'Number of analysed timeseries.....: ',A,/, 5X,'Number of time steps .............: ',A))f",
      full_int_text(FATIGUE_CONDITION_DATA.NCOND, 8), full_int_text(FATIGUE_INPUT_DATA.NCASE, 8),
      full_int_text(FATIGUE_INPUT_DATA.NHOT, 8), full_int_text(FATIGUE_INPUT_DATA.NPOS, 8),
      full_int_text(analysed, 8), full_int_text(FATIGUE_TIME_STEPS, 8));
  recio::write(unit, kTimeRecords, run_time, cpu_time);
}

}  // namespace

RunClockReading READ_RUN_CLOCK() {
  RunClockReading reading;
  std::string date;
  clock_texts(date, reading.time_of_day);
  reading.cpu_seconds = static_cast<float>(sys::services().cpu_seconds());
  return reading;
}

// Reads the first ten characters as hhmmss.sss: "134502.250" gives 13*3600 + 45*60 + 2.25 =
// 49502.25. The argument itself is padded and shifted, so pass a copy if the text is still needed.
float TIME_TO_SECONDS(std::string& time) {
  // Keeps the fixed-position substr calls below within the text.
  if (time.size() < 10) time.resize(10, ' ');
  const size_t first = time.find_first_not_of(' ');
  // Leading blanks would displace the fields, so the text is moved left and refilled with blanks
  // at its end.
  if (first != std::string::npos && first > 0 && first < 10) {
    std::string head = time.substr(first, 10 - first);
    head.resize(10, ' ');
    time.replace(0, 10, head);
  }
  // A field that yields no integer counts as 0.
  const int hours = recio::read_integer_field(std::string_view(time).substr(0, 2)).value_or(0);
  const int minutes = recio::read_integer_field(std::string_view(time).substr(2, 2)).value_or(0);
  float seconds = 0.0f;
  recio::read_list(std::string_view(time).substr(4, 6), seconds);
  return static_cast<float>(hours * 3600 + minutes * 60) + seconds;
}

float ELAPSED_SECONDS(const RunClockReading& start, const RunClockReading& end) {
  // Copies, since TIME_TO_SECONDS rewrites its argument and the readings are const.
  std::string t1 = start.time_of_day, t2 = end.time_of_day;
  float elapsed = TIME_TO_SECONDS(t2) - TIME_TO_SECONDS(t1);
  // A negative difference means midnight was passed: 23:59:30 to 00:00:15 gives 15 - 86370 + 86400
  // = 45 seconds. Whole days are not counted.
  if (elapsed < 0.0f) elapsed += 86400.0f;
  return elapsed;
}

void FATIGUE_RUNTIME_STATISTICS(int listing_unit, int screen_unit, const RunClockReading& start,
                                const RunClockReading& end) {
  const float run_time = ELAPSED_SECONDS(start, end);
  const float cpu_time = end.cpu_seconds - start.cpu_seconds;
  write_fatigue_block(listing_unit, run_time, cpu_time);
  if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) write_fatigue_block(screen_unit, run_time, cpu_time);
  // A unit number of 0 or less means no manager result interface file is written.
  if (MANAGER_INTERFACE_UNIT > 0) write_fatigue_block(MANAGER_INTERFACE_UNIT, run_time, cpu_time);
}

void TCP_RUNTIME_STATISTICS(int listing_unit, const RunClockReading& start,
                            const RunClockReading& end) {
  recio::write(
      listing_unit,
      R"f((/,/,5X,'TCP LRFD Runtime Statistics :',/,5X,'----------------------------',/))f");
  recio::write(listing_unit, kTimeRecords, ELAPSED_SECONDS(start, end),
               end.cpu_seconds - start.cpu_seconds);
}
