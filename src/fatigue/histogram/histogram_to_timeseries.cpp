// The histogram converter: every bin of a histogram of curvature cycles (cycles per year
// between a minimum and a maximum curvature, in one curvature-axis direction, at one effective
// tension) becomes a harmonic time series of ten cycles at the histogram's mean cycle period,
// stored as the global response pair "Cycle_Class<bin>", and the conditions file
// "fatigue_condition.inp" lists the pairs with each bin's share of all cycles as its
// probability, ready for the fatigue analysis.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/listing_fields.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

constexpr int kSteps = 1000;  // time steps of every series
constexpr float kStepsPerCycle = 100.0f;
constexpr double kYear = 31536000.0;  // seconds
constexpr int kMaxBins = 100000;
constexpr std::string_view kHistogramHeading = "** Error in routine HISTOGRAM TO TIMESERIES **";
constexpr std::string_view kSeriesBase = "Cycle_Class";
// The keywords of the file: a group of bins, and the line that may close it.
constexpr std::string_view kGroupStart = "HISTOGRAM CONDITIONS";
constexpr std::string_view kGroupEnd = "END HISTOGRAM CONDITIONS";

struct Bin {
  int cycles = 0;                                                    // per year
  float kmin = 0.0f, kmax = 0.0f, tension = 0.0f, direction = 0.0f;  // as read
  float ymin = 0.0f, ymax = 0.0f, zmin = 0.0f, zmax = 0.0f;          // curvature components
};

// The period and steps shared by every series of a group.
struct SeriesTiming {
  float period = 0.0f;  // T, the mean cycle period of the histogram
  float step = 0.0f;    // T / 100
  float length = 0.0f;  // 1000 steps
};

std::string bin_name(int bin) { return std::string(kSeriesBase) + std::to_string(bin); }

class Converter {
 public:
  Converter(InputFile& in, std::string_view fname, int listing_unit, int iscr)
      : in_(in), fname_(recio::trim_right(fname)), listing_unit_(listing_unit), iscr_(iscr) {}

  // Reads to "END"; throws ReadError for a line it cannot use. False after an output failure
  // (its message written).
  bool read_file(int ifile) {
    for (;;) {
      in_.next();
      if (in_.is(kGroupStart)) {
        if (!convert_group()) return false;
      } else if (in_.is(kGroupEnd)) {
        // closes a group: nothing to do
      } else if (in_.is("END")) {
        return true;
      } else if (ifile == 1) {
        in_.write_unknown_line_warning("** Warning in routine HISTOGRAM TO TIMESERIES **",
                                       in_.upper_echo());
      }
    }
  }

  void write_read_error(const ReadError& e) const {
    // A histogram of the most bins runs beyond line 99999: the number in full.
    const std::string line =
        recio::internal_write(R"f(('Read error in line ',A,' on input file'))f",
                              full_int_text(in_.line_number(), 5));
    recio::write(listing_unit_, R"f((/,5X,A,/,5X,A))f", kHistogramHeading, line);
    for (const std::string& d : e.detail) recio::write(listing_unit_, R"f((5X,A))f", d);
    if (PROGRESS_FLAG == 1)
      recio::write(iscr_, R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,A))f", kHistogramHeading, fname_, line);
  }

 private:
  bool convert_group();
  std::vector<Bin> read_bins();
  bool write_series(int bin, const Bin& b, const SeriesTiming& timing);
  bool write_conditions_file(const std::vector<Bin>& bins, const std::vector<float>& probability);
  void remove_stale_series(int nbins) const;
  bool output_failed(std::string_view what, std::string_view name,
                     std::string_view reason = {}) const {
    auto block = [&](int unit) {
      recio::write(unit, R"f((/,5X,A,/,5X,A,/,5X,'File name.....: ',A))f", kHistogramHeading, what, name);
      if (!reason.empty()) recio::write(unit, R"f((5X,A))f", reason);
    };
    block(listing_unit_);
    if (PROGRESS_FLAG == 1) block(iscr_);
    return false;
  }
  // An output may not replace a file the run holds open (its log, plot or interface files,
  // the histogram input itself): true after the error block.
  bool held_open(const std::string& name) const {
    return recio::file_is_open(name) &&
           !output_failed("File open Error", name, "The file is in use by the run");
  }

  InputFile& in_;
  std::string fname_;
  int listing_unit_, iscr_;
};

std::vector<Bin> Converter::read_bins() {
  in_.next();
  int n = 0;
  in_.values(n);
  if (n < 1 || n > kMaxBins) throw ReadError{0, {"A histogram has from 1 to 100000 bins"}};
  std::vector<Bin> bins(static_cast<size_t>(n));
  for (Bin& b : bins) {
    in_.next();
    in_.values(b.cycles, b.kmin, b.kmax, b.tension, b.direction);
    if (b.cycles < 0) throw ReadError{0, {"A bin cannot hold a negative number of cycles"}};
    const float theta = b.direction * kPiReal / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    b.ymin = b.kmin * c;
    b.ymax = b.kmax * c;
    b.zmin = b.kmin * s;
    b.zmax = b.kmax * s;
  }
  return bins;
}

// One group: its bins read whole before any file is written.
bool Converter::convert_group() {
  const std::vector<Bin> bins = read_bins();
  const int n = static_cast<int>(bins.size());
  // The total starts afresh with every group.
  double total = 0.0;
  for (const Bin& b : bins) total += static_cast<double>(b.cycles);
  if (!(total > 0.0)) throw ReadError{0, {"The bins of the histogram hold no cycles"}};
  SeriesTiming timing;
  timing.period = static_cast<float>(kYear / total);
  timing.step = timing.period / kStepsPerCycle;
  timing.length = static_cast<float>(kSteps) * timing.step;

  const int64_t rounded_total = std::llround(total);
  recio::write(listing_unit_,
               R"f((/,5X,'Histogram data',/,5X,'--------------',//,5X,)f"
               R"f('Number of bins .....................: ',I10,/,5X,)f"
               R"f('Total number of cycles (all bins)...: ',A,/,5X,)f"
               R"f('Average cycle period................: ',G12.6))f",
               n, full_int_text(rounded_total, 10), timing.period);
  recio::write(listing_unit_,
               R"f((/,5X,'Time series data',/,5X,'---------------',//,5X,)f"
               R"f('Number of time steps................: ',I7,/,5X,)f"
               R"f('Time step  .........................: ',G12.6,/,5X,)f"
               R"f('Lenght of timeseries................: ',G12.6,/,5X,)f"
               R"f('Number of cycles....................: ',I7,/,5X,)f"
               R"f('Cycle period........................: ',G12.6))f",
               kSteps, timing.step, timing.length,
               static_cast<int>(std::lround(timing.length / timing.period)), timing.period);
  for (int i = 1; i <= n; ++i)
    if (!write_series(i, bins[static_cast<size_t>(i - 1)], timing)) return false;

  std::vector<float> probability(bins.size());
  for (size_t i = 0; i < bins.size(); ++i)
    probability[i] = static_cast<float>(static_cast<double>(bins[i].cycles) / total);
  if (!write_conditions_file(bins, probability)) return false;
  recio::write(
      listing_unit_,
      R"f((/,5X,'Histogram bin probabilities ',/,5X,27('-'),//,5X,'Bin number',2X,'Probability',/))f");
  for (int i = 1; i <= n; ++i)
    recio::write(listing_unit_, R"f((8X,A,5X,G12.6))f", full_int_text(i, 4),
                 probability[static_cast<size_t>(i - 1)]);
  remove_stale_series(n);
  return true;
}

// The pair "Cycle_Class<bin>" (".ts" and ".key") and the bin's listing blocks.
bool Converter::write_series(int bin, const Bin& b, const SeriesTiming& timing) {
  const std::string base = bin_name(bin);
  const std::string ts = FATIGUE_OUTPUT_FILE_NAME(base, ".ts");
  const std::string key = FATIGUE_OUTPUT_FILE_NAME(base, ".key");
  const float omega = kTwoPiReal / timing.period;
  const float ay = (b.ymax - b.ymin) * 0.5f, my = (b.ymax + b.ymin) * 0.5f;
  const float az = (b.zmax - b.zmin) * 0.5f, mz = (b.zmax + b.zmin) * 0.5f;
  std::vector<float> series(4 * kSteps);  // time, tension, y-curvature, z-curvature
  float* time = series.data();
  float* tension = time + kSteps;
  float* ky = tension + kSteps;
  float* kz = ky + kSteps;
  for (int k = 0; k < kSteps; ++k) {
    time[k] = static_cast<float>(k) * timing.step + 0.01f * timing.step;
    const float s = std::sin(omega * time[k]);
    ky[k] = ay * s + my;
    kz[k] = az * s + mz;
    tension[k] = b.tension;
  }
  if (held_open(ts) || held_open(key)) return false;
  if (CREATE_RECORD_FILE(HISTOGRAM_SERIES_UNIT, ts, kSteps, 5) != 0)
    return output_failed("File open Error", ts);
  bool written = true;
  for (int r = 0; r < 4 && written; ++r)
    written = recio::write_direct(HISTOGRAM_SERIES_UNIT, r + 2,
                                  std::span<const float>(series.data() + r * kSteps, kSteps)) == 0;
  written = recio::close_unit(HISTOGRAM_SERIES_UNIT) == 0 && written;
  if (!written) return output_failed("File write Error", ts);
  if (recio::open_unit(HISTOGRAM_KEY_UNIT, key, {.status = recio::FileStatus::Replace}) != 0)
    return output_failed("File open Error", key);
  for (const char* id : {"time", "te", "cy", "cz", "end"})
    written = recio::write(HISTOGRAM_KEY_UNIT, "(A)", id) == 0 && written;
  written = recio::close_unit(HISTOGRAM_KEY_UNIT) == 0 && written;
  if (!written) return output_failed("File write Error", key);

  recio::write(listing_unit_,
               R"f((/,5X,'Histogram data for bin no : ',A,/,5X,37('-'),//,5X,)f"
               R"f('Number of cycles per year..........: ',I0,/,5X,)f"
               R"f('Minimum curvature..................: ',G12.6,/,5X,)f"
               R"f('Maximum curvature .................: ',G12.6,/,5X,)f"
               R"f('Curvature axis direction...........: ',G12.6,/,5X,)f"
               R"f('Effective tension .................: ',G12.6))f",
               full_int_text(bin, 5), b.cycles, b.kmin, b.kmax, b.direction, b.tension);
  float ylow, yhigh, zlow, zhigh;
  MINMAX_R(ky, kSteps, ylow, yhigh);
  MINMAX_R(kz, kSteps, zlow, zhigh);
  recio::write(listing_unit_,
               R"f((/,5X,'Time series data for bin no : ',A,/,5X,37('-'),//,5X,)f"
               R"f('Minimum y-curvature................: ',G12.6,/,5X,)f"
               R"f('Maximum y-curvature ...............: ',G12.6,/,5X,)f"
               R"f('Minimum Z-curvature................: ',G12.6,/,5X,)f"
               R"f('Maximum Z-curvature ...............: ',G12.6))f",
               full_int_text(bin, 5), ylow, yhigh, zlow, zhigh);
  return true;
}

bool Converter::write_conditions_file(const std::vector<Bin>& bins,
                                      const std::vector<float>& probability) {
  const std::string name = FATIGUE_OUTPUT_FILE_NAME("fatigue_condition.inp", "");
  const int u = HISTOGRAM_CONDITIONS_UNIT;
  if (held_open(name)) return false;
  if (recio::open_unit(u, name, {.status = recio::FileStatus::Replace}) != 0)
    return output_failed("File open Error", name);
  const std::string rule = "**" + std::string(56, '=');
  bool written = true;
  for (const std::string& line :
       {rule, std::string("** COMPANY:"), std::string("** NAME/dd.mm.yyyy: "),
        std::string("** PROJECT: "), std::string("** ITEM: "), rule,
        std::string("ANALYSE SHORT TERM FATIGUE DAMAGE"), std::string("**"),
        std::string("SHORT TERM CONDITIONS"),
        std::string("**SPROB = Probability of occurence for short term "),
        std::string("**        conditions"),
        std::string("**GFILE = File name of database for time domain analysis"),
        std::string("**        of the short term condition"), std::string("**")})
    written = recio::write(u, "(A)", line) == 0 && written;
  for (size_t i = 0; i < bins.size(); ++i) {
    std::string generic = bin_name(static_cast<int>(i) + 1);
    generic.resize(200, ' ');
    written = recio::write(u, R"f((F16.12,/,A))f", probability[i], generic) == 0 && written;
  }
  for (const char* line : {"**", "END SHORT TERM CONDITIONS", "END", ""})
    written = recio::write(u, "(A)", line) == 0 && written;
  written = recio::close_unit(u) == 0 && written;
  return written || output_failed("File write Error", name);
}

// Series pairs numbered above the group's bins, left by an earlier run or group, would stand
// beside the new ones without being listed: they are removed.
void Converter::remove_stale_series(int nbins) const {
  const std::filesystem::path sample(recio::os_path(FATIGUE_OUTPUT_FILE_NAME(bin_name(1), ".ts")));
  const std::filesystem::path folder = sample.has_parent_path() ? sample.parent_path() : ".";
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(kSeriesBase, 0) != 0) continue;
    const size_t dot = file.rfind('.');
    const std::string_view digits =
        std::string_view(file).substr(kSeriesBase.size(), dot - kSeriesBase.size());
    const std::string_view ending =
        std::string_view(file).substr(dot == std::string::npos ? file.size() : dot);
    if ((ending != ".ts" && ending != ".key") || digits.empty() || digits.size() > 9 ||
        digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    if (std::stoi(std::string(digits)) > nbins) stale.push_back(entry.path());
  }
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

}  // namespace

std::vector<std::string_view> HISTOGRAM_KEYWORDS() { return {kGroupStart, kGroupEnd}; }

void HISTOGRAM_TO_TIMESERIES(int iunit, int listing_unit, int ifile, std::string& fname, int iscr,
                             int& ierr) {
  ierr = 0;
  recio::write(
      listing_unit,
      R"f((//,5X,55('-'),/,5X,'----- Histogram to time series conversion    ----------',/,5X,55('-'),//))f");
  // A file of its own is read in the run's folder; the main input by the path it was opened
  // with.
  std::string path = fname;
  if (ifile == 1) ADD_FOLDER_PATH(path);
  InputFile in(iunit, recio::trim_right(path),
               reader::MessageUnits{listing_unit, iscr, PROGRESS_FLAG == 1}, 80);
  if (in.open() != 0) {
    recio::write(listing_unit, R"f((/,5X,A,/,5X,'Open error of input fatigue data file'))f", kHistogramHeading);
    if (PROGRESS_FLAG == 1) {
      recio::write(
          iscr,
          R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,'Open error of input fatigue data file'))f",
          kHistogramHeading, recio::trim_right(fname));
    }
    ierr = -1;
    return;
  }
  Converter converter(in, fname, listing_unit, iscr);
  try {
    if (!converter.read_file(ifile)) ierr = -1;
  } catch (const ReadError& e) {
    converter.write_read_error(e);
    ierr = -1;
  }
  in.close();
}
