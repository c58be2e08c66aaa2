#pragma once
// The time-series file of the helix element bending time-series analysis: one step per data
// line, its time, effective tension and curvatures about the 2- and the 3-axis, read
// free-format from the whole line (text after the fourth value is warned of as not used).
// Comment lines ("**", "'", "!" after leading blanks) are skipped but counted; the data end at
// a line "END" (any letter case) or at the end of the file, and later lines are not read: those
// that are neither blank nor comments are warned of (reader::InputFile::warn_lines_after_end).
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/input_file.hpp"

struct HelixTimeSeries {
  std::vector<double> time, tension, curv2, curv3;
  // For messages: the file as the input names it, and the line of the first step where the
  // steps stand on consecutive lines (0: they do not, or no step).
  std::string file;
  int first_line = 0;
};

// Outcomes of READ_HELIX_TIME_SERIES.
inline constexpr int TIME_SERIES_READ = 0;
inline constexpr int TIME_SERIES_NOT_OPENED = -1;
inline constexpr int TIME_SERIES_NOT_READ = -2;

struct TimeSeriesReading {
  int status = TIME_SERIES_READ;
  int line = 0;                  // the line that failed (0: none, the file as a whole)
  std::vector<std::string> why;  // what was wrong with it (not opened: the system's reason)
  bool warned = false;           // a line was warned of (text beyond its values, lines after END)
};

// Reads the file named name (as the input gave it; opened as it stands on
// TIME_SERIES_UNIT, closed again) into series. TIME_SERIES_NOT_OPENED: the file cannot be
// opened. TIME_SERIES_NOT_READ: a line cannot be read, a data line holds fewer than four
// values, a value is no number or no finite number or lies beyond the range of a 4-byte real
// (the precision of the plot files), a line is a keyword of the main input
// (main_input_keywords; none: a read without a main input), a likely decimal comma leaves
// numbers beyond the four values, a time does not increase, or the file has no data line (named
// at the line where its data end); `why` holds the note of a likely decimal comma of the line
// that failed (reader::InputFile::error_detail). The messages it writes are the warnings of a
// line whose text goes beyond its four values, or holds a likely decimal comma, and of lines
// after "END" ("** Warning in routine HELIX_TS_BENDING **", on listing_unit; `warned` then).
TimeSeriesReading READ_HELIX_TIME_SERIES(std::string_view name, HelixTimeSeries& series,
                                         int listing_unit = -1,
                                         reader::InputFile::KeywordTest main_input_keywords = nullptr);

// The messages of a time-series file that could not be opened or read (after the heading of
// HELIX_TS_BENDING), on listing_unit.
void TIME_SERIES_FILE_ERROR(const TimeSeriesReading& r, std::string_view name, int listing_unit);
