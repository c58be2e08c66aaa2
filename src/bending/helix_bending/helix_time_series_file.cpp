#include "bending/helix_bending/helix_time_series_file.hpp"

#include <cctype>
#include <climits>
#include <utility>

#include "bending/bending_analyses.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// Whether the line is "END" in any letter case (the whole line, left-adjusted).
bool end_line(std::string_view line) {
  return line.size() == 3 && std::toupper(static_cast<unsigned char>(line[0])) == 'E' &&
         std::toupper(static_cast<unsigned char>(line[1])) == 'N' &&
         std::toupper(static_cast<unsigned char>(line[2])) == 'D';
}

}  // namespace

TimeSeriesReading READ_HELIX_TIME_SERIES(std::string_view name, HelixTimeSeries& series,
                                         int listing_unit,
                                         reader::InputFile::KeywordTest main_input_keywords) {
  TimeSeriesReading result;
  series = HelixTimeSeries{};
  reader::InputFile in(TIME_SERIES_UNIT, name, reader::MessageUnits{listing_unit, -1, false});
  // "END" ends the series; the main input's keywords are never read as its values.
  in.set_keywords(end_line, main_input_keywords);
  in.set_warning_heading("** Warning in routine HELIX_TS_BENDING **");
  if (in.open() != 0) {
    result.status = TIME_SERIES_NOT_OPENED;
    for (std::string& why : in.open_failure_detail()) result.why.push_back(std::move(why));
    return result;
  }
  // The line of the first step and the last line before the series' end (its "END" or the
  // file's end): the steps stand on consecutive lines when they span them, which costs nothing
  // a line.
  int first_line = 0, last_line = 0;
  auto fail = [&](std::string why) {
    result.status = TIME_SERIES_NOT_READ;
    result.line = in.line_number();
    result.why.push_back(std::move(why));
  };
  for (;;) {
    const int line = in.next_status(true);
    if (line == reader::LINE_END_OF_FILE) {
      last_line = in.line_number();
      break;
    }
    if (line != reader::LINE_READ) {
      fail(reader::InputFile::failed_line_text());
      break;
    }
    if (end_line(in.whole())) {
      last_line = in.line_number() - 1;
      // A series cut short by a stray "END" is not run without a word.
      in.warn_lines_after_end();
      break;
    }
    if (series.time.size() == static_cast<size_t>(INT_MAX)) {
      fail("More steps than the analysis can count");
      break;
    }
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    try {
      in.values({"time", "effective tension", "curvature about the 2-axis",
                 "curvature about the 3-axis"},
                v[0], v[1], v[2], v[3]);
      in.check_real_range(v);  // the plot files hold the series as 4-byte reals
    } catch (const reader::ReadError& e) {
      // What the read says of the line, then what a line holds.
      for (std::string& why : in.error_detail(e)) fail(std::move(why));
      fail("A data line holds time, effective tension, curvature about the 2-axis and "
           "about the 3-axis");
      break;
    }
    // The series is a history: each step after the one before.
    if (series.time.empty()) {
      first_line = in.line_number();
    } else if (!(v[0] > series.time.back())) {
      const reader::ReadError error{0, {"The time must increase; " + reader::value_text(v[0]) +
                                        " follows " + reader::value_text(series.time.back())}};
      for (std::string& why : in.error_detail(error)) fail(std::move(why));
      break;
    }
    series.time.push_back(v[0]);
    series.tension.push_back(v[1]);
    series.curv2.push_back(v[2]);
    series.curv3.push_back(v[3]);
  }
  if (result.status == TIME_SERIES_READ && series.time.empty()) {
    // Named at the line where the series ended: "END" or the file's last line.
    fail("The file holds no time step: a data line of time, effective tension and the two "
         "curvatures is needed");
  }
  in.close();
  result.warned = in.read_status() == reader::READ_WARNING;
  series.file = std::string(recio::trim_right(in.name()));
  const size_t steps = series.time.size();
  series.first_line = steps > 0 && static_cast<size_t>(last_line - first_line) + 1 == steps ? first_line : 0;
  return result;
}

void TIME_SERIES_FILE_ERROR(const TimeSeriesReading& r, std::string_view name, int listing_unit) {
  const char* what = r.status == TIME_SERIES_NOT_OPENED
                         ? "** Error opening formatted ts input file **"
                         : "** Error reading formatted ts input file **";
  recio::write(listing_unit, "(/,5X,A,/,/,5X,'File name: ',A)", what, recio::trim_right(name));
  if (r.line > 0) recio::write(listing_unit, "(5X,'Read error in line ',I0)", r.line);
  for (const std::string& why : r.why) recio::write(listing_unit, "(5X,A)", why);
}

void READ_HELIX_TS_SERIES(std::string_view time_series_file, DataReads& reads,
                          Kept<HelixTimeSeries>& kept,
                          reader::InputFile::KeywordTest main_input_keywords) {
  HelixTimeSeries& series = kept.make();
  reads.read(read_texts::kTimeSeries, [&](int listing_unit) {
    const TimeSeriesReading reading =
        READ_HELIX_TIME_SERIES(time_series_file, series, listing_unit, main_input_keywords);
    if (reading.status == TIME_SERIES_READ) return reading.warned ? reader::READ_WARNING : reader::READ_OK;
    if (listing_unit >= 0) {
      HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_TS_BENDING");
      TIME_SERIES_FILE_ERROR(reading, time_series_file, listing_unit);
    }
    return -1;
  });
}
