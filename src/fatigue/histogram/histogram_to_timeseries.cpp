// The histogram converter: every bin of a histogram of curvature cycles (cycles per year
// between a minimum and a maximum curvature, in one curvature-axis direction, at one effective
// tension) becomes a harmonic time series of ten cycles at the histogram's mean cycle period,
// stored as the global response pair "Cycle_Class<bin>", and the conditions file
// "fatigue_condition.inp" lists the pairs with each bin's share of all cycles as its
// probability, ready for the fatigue analysis.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/number_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/sys/file_identity.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

// With 100 steps to a cycle, 1000 steps give ten whole cycles whatever the period is.
constexpr int kSteps = 1000;  // time steps of every series
constexpr float kStepsPerCycle = 100.0f;
// 365 days of 86400 s; leap days are not counted.
constexpr double kYear = 31536000.0;  // seconds
constexpr std::string_view kHistogramHeading = "** Error in routine HISTOGRAM TO TIMESERIES **";

// The period and steps shared by every series of a group.
struct SeriesTiming {
  // For 3153600 cycles a year the period is 10 s, the step 0.1 s and the length 100 s.
  float period = 0.0f;  // T, the mean cycle period of the histogram
  float step = 0.0f;    // T / 100
  float length = 0.0f;  // 1000 steps
};

// Writes the files of one group at a time and reports to the listing. It keeps no results between
// groups, only the histogram's path and the message units, so a later group simply writes over the
// files of an earlier one.
class Converter {
 public:
  Converter(std::string_view input_path, int listing_unit, int iscr)
      : input_path_(recio::os_path(input_path)), listing_unit_(listing_unit), iscr_(iscr) {}

  // False at the first output that fails, after its error block; files already written for the
  // group stay where they are.
  bool convert_group(const HistogramGroup& group);

 private:
  bool write_series(int bin, const HistogramBin& b, const SeriesTiming& timing);
  bool write_conditions_file(const std::vector<HistogramBin>& bins,
                             const std::vector<float>& probability);
  void remove_stale_class_files(int nbins) const;
  // Returns false in every case, so that a caller can write the error block and hand back its own
  // failure in one statement.
  bool output_failed(std::string_view what, std::string_view name,
                     std::string_view reason = {}) const {
    auto block = [&](int unit) {
      recio::write(unit, R"f((/,5X,A,/,5X,A,/,5X,'File name.....: ',A))f", kHistogramHeading, what, name);
      if (!reason.empty()) recio::write(unit, R"f((5X,A))f", reason);
    };
    block(listing_unit_);
    // The screen gets the block only when progress is shown there; the listing gets it regardless.
    if (PROGRESS_FLAG == 1) block(iscr_);
    return false;
  }
  // An output may not replace a file the run holds open (its log, plot or interface files)
  // or the histogram it converts: true after the error block.
  bool held_open(const std::string& name) const {
    // The error block is written only when one of the two tests holds, because && stops before it
    // otherwise. output_failed gives false, which the negation turns into the true that callers
    // take as a refusal.
    return (recio::file_is_open(name) || sys::same_file(recio::os_path(name), input_path_)) &&
           !output_failed("File open Error", name, "The file is in use by the run");
  }

  // Kept in the form os_path gives, the same as that of the output names it is compared with in
  // held_open.
  std::string input_path_;
  int listing_unit_, iscr_;
};

// One group, read whole before any of its files is written.
bool Converter::convert_group(const HistogramGroup& group) {
  const std::vector<HistogramBin>& bins = group.bins;
  const int n = static_cast<int>(bins.size());
  const double total = group.total;
  SeriesTiming timing;
  // The reader refuses a group whose total is not above 0, so the division needs no test here. It
  // is done in double and rounded to REAL once.
  timing.period = static_cast<float>(kYear / total);
  timing.step = timing.period / kStepsPerCycle;
  timing.length = static_cast<float>(kSteps) * timing.step;

  // The total is a sum of int counts held as a double and may exceed the range of int, hence 64
  // bits and a text in place of an integer field.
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
  // Classes are numbered from 1 and bins are stored from 0, so class 1 is bins[0]. A failed series
  // ends the group before the conditions file is opened, which therefore never lists a pair this
  // group failed to write.
  for (int i = 1; i <= n; ++i)
    if (!write_series(i, bins[static_cast<size_t>(i - 1)], timing)) return false;

  // A bin of 300 cycles in a total of 1200 gets 0.25. A bin without cycles gets 0 and still has
  // its series and its entry in the conditions file, which keeps class numbers and bin numbers the
  // same.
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
  // Comes last, so a group that fails on the way removes no class files.
  remove_stale_class_files(n);
  return true;
}

// The pair "Cycle_Class<bin>" (".ts" and ".key") and the bin's listing blocks.
bool Converter::write_series(int bin, const HistogramBin& b, const SeriesTiming& timing) {
  const SeriesStoreFiles files = SERIES_STORE_FILE_NAMES(HISTOGRAM_CLASS_NAME(bin));
  const std::string& ts = files.series;
  const std::string& key = files.key;
  const float omega = kTwoPiReal / timing.period;
  // Half the range and the middle of the cycle: components of -0.01 and 0.03 give an amplitude of
  // 0.02 about 0.01. Where the axis direction makes the cosine or sine negative, ymin lies above
  // ymax and the amplitude is negative; the series then runs through the same range in opposite
  // phase.
  const float ay = (b.ymax - b.ymin) * 0.5f, my = (b.ymax + b.ymin) * 0.5f;
  const float az = (b.zmax - b.zmin) * 0.5f, mz = (b.zmax + b.zmin) * 0.5f;
  // One block holds the four series end to end, kSteps values each. Their order here is the order
  // of the records written below, so the two must be changed together.
  std::vector<float> series(4 * kSteps);  // time, tension, y-curvature, z-curvature
  float* time = series.data();
  float* tension = time + kSteps;
  float* ky = tension + kSteps;
  float* kz = ky + kSteps;
  for (int k = 0; k < kSteps; ++k) {
    // The times start a hundredth of a step after zero: a step of 0.1 s gives 0.001, 0.101 and so
    // on up to 99.901.
    time[k] = static_cast<float>(k) * timing.step + 0.01f * timing.step;
    // Both components use the same sine, so the curvature moves back and forth along the bin's
    // axis direction.
    const float s = std::sin(omega * time[k]);
    ky[k] = ay * s + my;
    kz[k] = az * s + mz;
    tension[k] = b.tension;
  }
  // Both names are tested before either file is opened, so a pair refused for its key file leaves
  // the series file untouched too.
  if (held_open(ts) || held_open(key)) return false;
  if (CREATE_RECORD_FILE(HISTOGRAM_SERIES_UNIT, ts, kSteps, 5) != 0)
    return output_failed("File open Error", ts);
  bool written = true;
  // Series r goes to record r + 2: time to record 2, tension to 3, y-curvature to 4 and
  // z-curvature to 5. The loop ends at the first write that fails.
  for (int r = 0; r < 4 && written; ++r)
    written = recio::write_direct(HISTOGRAM_SERIES_UNIT, r + 2,
                                  std::span<const float>(series.data() + r * kSteps, kSteps)) == 0;
  // The close stands before && so that the unit is released after a failed write as well; a
  // failing close also counts as a write error.
  written = recio::close_unit(HISTOGRAM_SERIES_UNIT) == 0 && written;
  if (!written) return output_failed("File write Error", ts);
  // The key file is replaced only once the series file is written and closed without error.
  if (recio::open_unit(HISTOGRAM_KEY_UNIT, key, {.status = recio::FileStatus::Replace}) != 0)
    return output_failed("File open Error", key);
  // With the write on the left of &&, each line is attempted even after a failure, and the failure
  // is still remembered.
  written = recio::write(HISTOGRAM_KEY_UNIT, "(A)", "time") == 0 && written;
  for (const std::string_view id : kHistogramSeriesIdentifiers)
    written = recio::write(HISTOGRAM_KEY_UNIT, "(A)", id) == 0 && written;
  written = recio::write(HISTOGRAM_KEY_UNIT, "(A)", "end") == 0 && written;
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
  // The extremes are taken from the sampled series, not from the bin, so the listing shows what
  // was stored.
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

// Replaces the conditions file with the classes of this group alone; after several groups it
// therefore lists those of the last one.
bool Converter::write_conditions_file(const std::vector<HistogramBin>& bins,
                                      const std::vector<float>& probability) {
  const std::string name = CONVERTER_CONDITIONS_FILE_NAME();
  const int u = HISTOGRAM_CONDITIONS_UNIT;
  if (held_open(name)) return false;
  if (recio::open_unit(u, name, {.status = recio::FileStatus::Replace}) != 0)
    return output_failed("File open Error", name);
  const std::string rule = "**" + std::string(56, '=');
  // Gathers the outcome of all the writes and of the close, so one error block at the end covers
  // them.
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
    // The name written is the one write_series used for the same bin, which ties each probability
    // to its pair.
    std::string generic = HISTOGRAM_CLASS_NAME(static_cast<int>(i) + 1);
    generic.resize(200, ' ');
    // Two lines a class: the probability with twelve decimals, 0.25 as 0.250000000000 after two
    // blanks, then the name filled with blanks to 200 characters.
    written = recio::write(u, R"f((F16.12,/,A))f", probability[i], generic) == 0 && written;
  }
  for (const char* line : {"**", "END SHORT TERM CONDITIONS", "END", ""})
    written = recio::write(u, "(A)", line) == 0 && written;
  written = recio::close_unit(u) == 0 && written;
  return written || output_failed("File write Error", name);
}

// The files of classes numbered above the group's bins, left by an earlier run or group (their
// series, and the results of their fatigue analysis), would stand beside the new ones as
// classes that are gone: they are removed.
void Converter::remove_stale_class_files(int nbins) const {
  // After a group of five bins, one of three removes the files of classes 4 and 5.
  for (const HistogramClassFile& file : HISTOGRAM_CLASS_FILES_ABOVE(nbins)) recio::clear_earlier_output(file.name);
}


// The read-error block of the histogram file.
void write_read_error(const InputFile& in, std::string_view fname, int listing_unit, int iscr,
                      const ReadError& e) {
  // A histogram of the most bins runs beyond line 99999: the number in full.
  const std::string line = recio::internal_write(R"f(('Read error in line ',A,' on input file'))f",
                                                 full_int_text(in.line_number(), 5));
  recio::write(listing_unit, R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,A))f", kHistogramHeading,
               fname, line);
  // The reasons go to the listing only; the screen block below stops at the line number.
  for (const std::string& d : in.error_detail(e)) recio::write(listing_unit, R"f((5X,A))f", d);
  if (PROGRESS_FLAG == 1)
    recio::write(iscr, R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,A))f", kHistogramHeading, fname, line);
}

}  // namespace

// Reads the whole file into read and writes no series. ierr is -1 when the file cannot be opened
// or read, else the reader's status, and a failed read leaves no groups.
void READ_HISTOGRAM(int iunit, int listing_unit, int ifile, std::string_view fname, int iscr,
                    HistogramRead& read, int& ierr,
                    reader::InputFile::KeywordTest main_input_keywords) {
  // Clears what an earlier read left; the name and path are then set before the open, so they are
  // there even if it fails.
  read = HistogramRead{};
  read.file = std::string(recio::trim_right(fname));
  ierr = 0;
  recio::write(
      listing_unit,
      R"f((//,5X,55('-'),/,5X,'----- Histogram to time series conversion    ----------',/,5X,55('-'),//))f");
  // A file of its own is read in the run's folder; the main input by the path it was opened
  // with.
  read.path = fname;
  // Only the path gets the folder; read.file keeps the name as given, which is what the messages
  // show.
  if (ifile == 1) ADD_FOLDER_PATH(read.path);
  InputFile in(iunit, recio::trim_right(read.path),
               reader::MessageUnits{listing_unit, iscr, PROGRESS_FLAG == 1}, 80);
  if (in.open() != 0) {
    recio::write(listing_unit,
                 R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,'Open error of input fatigue data file'))f",
                 kHistogramHeading, read.file);
    for (const std::string& why : in.open_failure_detail()) recio::write(listing_unit, R"f((5X,A))f", why);
    if (PROGRESS_FLAG == 1) {
      recio::write(
          iscr,
          R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,'Open error of input fatigue data file'))f",
          kHistogramHeading, read.file);
    }
    ierr = -1;
    return;
  }
  try {
    // The callback takes every group and returns true, so the reading ends either at END or by a
    // ReadError.
    const bool at_end = READ_HISTOGRAM_GROUPS(in, ifile == 1, main_input_keywords,
                                              [&read](const HistogramGroup& group) {
                                                // A copy, since the group handed over lives only
                                                // until the reader goes on to the next one.
                                                read.groups.push_back(group);
                                                return true;
                                              });
    // In the main input file the keyword loop warns of what follows "END".
    if (at_end && ifile == 1) in.warn_lines_after_end();
    ierr = in.read_status();
  } catch (const ReadError& e) {
    write_read_error(in, read.file, listing_unit, iscr, e);
    // Groups read before the faulty line are dropped too, so a partly read histogram is never
    // converted.
    read.groups.clear();
    ierr = -1;
  }
  // Reached after a good read and after a caught error alike.
  in.close();
}

// A null read is an error, while one without groups converts nothing and leaves ierr at 0.
void CONVERT_HISTOGRAM(const HistogramRead* read, int listing_unit, int iscr, int& ierr) {
  ierr = 0;
  if (read == nullptr) {
    recio::write(listing_unit, R"f((/,5X,A,/,5X,A))f", kHistogramHeading,
                 "The histogram file has not been read");
    ierr = -1;
    return;
  }
  Converter converter(read->path, listing_unit, iscr);
  // In file order, as a later group writes over the classes it shares with an earlier one. The
  // first failure ends the conversion, and the files of the groups before it remain.
  for (const HistogramGroup& group : read->groups)
    if (!converter.convert_group(group)) {
      ierr = -1;
      return;
    }
}

// Reads and converts in one call; only a negative read status prevents the conversion.
void HISTOGRAM_TO_TIMESERIES(int iunit, int listing_unit, int ifile, std::string& fname, int iscr,
                             int& ierr) {
  HistogramRead read;
  READ_HISTOGRAM(iunit, listing_unit, ifile, fname, iscr, read, ierr);
  if (ierr < 0) return;
  // A status of its own, because CONVERT_HISTOGRAM starts by setting its argument to 0 and would
  // wipe out the read status that the caller is to get.
  int converted = 0;
  CONVERT_HISTOGRAM(&read, listing_unit, iscr, converted);
  if (converted < 0) ierr = converted;
}
