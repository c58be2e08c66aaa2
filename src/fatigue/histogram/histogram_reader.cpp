// Reading the histogram file of curvature cycles, group by group, and the names of its
// classes.
#include "fatigue/histogram/histogram_reader.hpp"

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/folder_names.hpp"
#include "platform/os_path.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

constexpr int kMaxBins = 100000;
constexpr std::string_view kSeriesBase = "Cycle_Class";
// The keywords of the file: a group of bins, and the line that may close it.
constexpr std::string_view kGroupStart = "HISTOGRAM CONDITIONS";
constexpr std::string_view kGroupEnd = "END HISTOGRAM CONDITIONS";
constexpr std::string_view kHistogramWarningHeading =
    "** Warning in routine HISTOGRAM TO TIMESERIES **";

// Whether a line (upper-cased, without trailing blanks) is a keyword of the file, which no
// count or bin is read from.
bool is_histogram_keyword(std::string_view line) {
  return line == kGroupStart || line == kGroupEnd || line == "END";
}

// A group: the count of bins, then a line a bin, every value needed: cycles per year (0 or
// more), the smallest and the largest curvature of the cycle (the smallest not above the
// largest), the tension and the direction of the curvature axis. The group holds cycles.
HistogramGroup read_group(InputFile& in) {
  in.next();
  int n = 0;
  in.values({"number of bins"}, n);
  reader::check_bound(n >= 1 && n <= kMaxBins, "number of bins", n,
                      "1 to " + std::to_string(kMaxBins));
  HistogramGroup group;
  group.bins.resize(static_cast<size_t>(n));
  for (HistogramBin& b : group.bins) {
    in.next();
    in.values({"cycles per year", "smallest curvature", "largest curvature", "effective tension",
               "direction of the curvature axis"},
              b.cycles, b.kmin, b.kmax, b.tension, b.direction);
    b.line = in.line_number();
    reader::check_bound(b.cycles >= 0, "number of cycles per year", b.cycles, "0 or more");
    if (b.kmin > b.kmax)
      throw ReadError{0, {"The smallest curvature must not be above the largest; the line gives " +
                          reader::value_text(b.kmin) + " and " + reader::value_text(b.kmax)}};
    const float theta = b.direction * kPiReal / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    b.ymin = b.kmin * c;
    b.ymax = b.kmax * c;
    b.zmin = b.kmin * s;
    b.zmax = b.kmax * s;
  }
  // The total starts afresh with every group.
  for (const HistogramBin& b : group.bins) group.total += static_cast<double>(b.cycles);
  if (!(group.total > 0.0)) throw ReadError{0, {"The bins of the histogram hold no cycles"}};
  return group;
}

// Whether the line reads as the five values of a bin.
bool is_bin_line(const InputFile& in) {
  int cycles = 0;
  float kmin = 0.0f, kmax = 0.0f, tension = 0.0f, direction = 0.0f;
  return InputFile::reads_as_values(in.whole(), cycles, kmin, kmax, tension, direction);
}

}  // namespace

std::vector<std::string_view> HISTOGRAM_KEYWORDS() { return {kGroupStart, kGroupEnd}; }

bool READ_HISTOGRAM_GROUPS(InputFile& in, bool warn_unknown,
                           reader::InputFile::KeywordTest main_input_keywords,
                           const std::function<bool(const HistogramGroup&)>& on_group) {
  in.set_warning_heading(kHistogramWarningHeading);
  in.set_keywords(is_histogram_keyword, main_input_keywords);
  int group_bins = 0;  // the bins of the group just read, until the next line
  for (;;) {
    in.next();
    if (group_bins > 0 && !in.is(kGroupEnd) && is_bin_line(in))
      throw ReadError{0, {"The line is a bin beyond the count of bins, " +
                          std::to_string(group_bins) + ", that the histogram gives"}};
    group_bins = 0;
    if (in.is(kGroupStart)) {
      const HistogramGroup group = read_group(in);
      if (!on_group(group)) return false;
      group_bins = static_cast<int>(group.bins.size());
    } else if (in.is(kGroupEnd)) {
      // closes a group: nothing to do
    } else if (in.is("END")) {
      return true;
    } else if (warn_unknown) {
      in.write_unknown_line_warning(kHistogramWarningHeading,
                                    in.upper_echo());
    }
  }
}

std::string HISTOGRAM_CLASS_NAME(int bin) { return std::string(kSeriesBase) + std::to_string(bin); }

std::vector<HistogramClassFile> HISTOGRAM_CLASS_FILES_ABOVE(int nbins) {
  const std::filesystem::path sample(
      recio::os_path(FATIGUE_OUTPUT_FILE_NAME(HISTOGRAM_CLASS_NAME(1), kSeriesFileEnding)));
  const std::filesystem::path folder = sample.has_parent_path() ? sample.parent_path() : ".";
  std::vector<HistogramClassFile> above;
  for (const std::string& file : recio::folder_names(folder.string())) {
    if (!file.starts_with(kSeriesBase)) continue;
    const size_t end = file.find_first_not_of("0123456789", kSeriesBase.size());
    const std::string_view digits = std::string_view(file).substr(kSeriesBase.size(), end - kSeriesBase.size());
    if (end == std::string::npos || digits.empty() || digits.size() > 9 || digits[0] == '0') continue;
    const int bin = std::stoi(std::string(digits));
    const std::string_view ending = std::string_view(file).substr(end);
    const bool series = ending == kSeriesFileEnding || ending == kKeyFileEnding;
    if (bin > nbins && (series || CONDITION_RESULT_FILE(HISTOGRAM_CLASS_NAME(bin), file)))
      above.push_back({bin, FATIGUE_OUTPUT_FILE_NAME(HISTOGRAM_CLASS_NAME(bin), ending), series});
  }
  return above;
}
