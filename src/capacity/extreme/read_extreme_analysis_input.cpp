// The read of the extreme analysis data before the run's analyses (READ_EXTREME_ANALYSIS_INPUT:
// the keyword lines, each followed by its data lines, up to "END", the echo, the cross-section
// capacity curve from the file the data name, and the conditions' key files), and the step
// that takes what it read (TAKE_EXTREME_DATA).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "capacity/curves/capacity_curve_files.hpp"
#include "capacity/curves/capacity_curve_print.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/extreme/extreme_condition_work.hpp"
#include "capacity/extreme/extreme_data_reading.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/condition_keys.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kRoutine = "READ_EXTREME_ANALYSIS_INPUT";
constexpr const char* kHeading = "** Error in READ_EXTREME_ANALYSIS_INPUT **";
constexpr int kIdentifierLines = 3;  // y-curvature, z-curvature, tension


void write_failure(int unit, std::string_view detail) {
  EXTREME_INPUT_ERROR_HEADING(unit);
  recio::write(unit, "(5X,A)", detail);
}

// A keyword of this reader alone, with the reader of its data lines.
struct OwnKeyword {
  std::string_view text;
  void (*read)(reader::InputFile&, ExtremeRead&);
};

constexpr OwnKeyword kOwnKeywords[] = {
    {"EXTREME LOAD CASES",
     [](reader::InputFile& in, ExtremeRead& r) {
       extreme_reading::read_load_cases(in, kIdentifierLines, r.data);
     }},
    {"OUTPUT OF EXTREME LOAD CASES",
     [](reader::InputFile& in, ExtremeRead& r) {
       r.parameters.EXTREME_CASE_OUTPUT_COUNT = ExtremeParameters().EXTREME_CASE_OUTPUT_COUNT;
       in.next();
       in.values_or_defaults(0, {"number of load cases"}, r.parameters.EXTREME_CASE_OUTPUT_COUNT);
       extreme_reading::check_case_output_count(r.parameters.EXTREME_CASE_OUTPUT_COUNT);
     }},
    {"CASE",
     [](reader::InputFile& in, ExtremeRead& r) {
       in.next();
       extreme_reading::add_load_case(in, kIdentifierLines, r.data);
     }},
    {"CROSS SECTION CAPACITY CURVE",
     [](reader::InputFile& in, ExtremeRead& r) {
       r.outcome.curve_file =
           extreme_reading::read_file_name_line(in, "name of the capacity curve file");
       r.outcome.curve_file_given = true;
     }},
    {"PRINT POLAR CAPACITY CURVE",
     [](reader::InputFile&, ExtremeRead& r) { r.outcome.print_polar = true; }},
    {"EXTENDED RESULT PRINT",
     [](reader::InputFile&, ExtremeRead& r) { r.parameters.EXTENDED_PRINT = 1; }},
    {"UTILISATION TIMESERIES EXPORT",
     [](reader::InputFile&, ExtremeRead& r) { r.parameters.UTILISATION_EXPORT = 1; }},
};

// Whether a line (upper-cased, without trailing blanks) is a keyword of the data.
bool is_extreme_keyword(std::string_view line) {
  return extreme_reading::is_table_keyword(
      extreme_reading::SHARED_EXTREME_KEYWORDS<ExtremeParameters>, kOwnKeywords, line);
}

// The data lines of a keyword of this reader; false for a line that is no keyword.
bool read_keyword(reader::InputFile& in, const std::string& key, ExtremeRead& r) {
  if (extreme_reading::read_table_keyword(extreme_reading::SHARED_EXTREME_KEYWORDS<ExtremeParameters>,
                                          in, key, r.parameters, r.data))
    return true;
  for (const OwnKeyword& k : kOwnKeywords) {
    if (key != k.text) continue;
    k.read(in, r);
    return true;
  }
  return false;
}

// The curve of this run's stress tabulation as its file holds it: the checks of this run then
// give what those of a later run give from the file.
void keep_tabulated_curve_as_filed(CapacityCurveData& c) {
  if (c.NT < 2 || c.NUF < 2) return;  // the tabulation wrote no file
  const int nt = c.NT, nuf = c.NUF;
  std::vector<double> uf(c.USAGE_FACTORS.data(), c.USAGE_FACTORS.data() + nuf);
  std::vector<double> effective(c.EFFECTIVE_TENSION.data(), c.EFFECTIVE_TENSION.data() + nt);
  std::vector<double> true_tension(c.TRUE_TENSION.data(), c.TRUE_TENSION.data() + nt);
  std::vector<double> curvature(c.ALLOWABLE_CURVATURE.data(),
                                c.ALLOWABLE_CURVATURE.data() + static_cast<size_t>(nt) * nuf);
  round_to_curve_file(curvature.data(), nt, nuf, uf.data(), effective.data(), true_tension.data());
  int status = 0;
  SET_CAPACITY_CURVE(c, nt, nuf, uf.data(), effective.data(), true_tension.data(), curvature.data(),
                     PolarTension::Effective, status);
}

// The curve the checks will use, in curve: read from the file the data name, or left in curve
// by the stress tabulation of this run (as its file holds it); printed. A load combination
// (p's output of load cases) shows the curve's usage factors in the legends of its plot, whose
// field each must fit. Returns READ_OK, READ_WARNING after the curve file's warning of a line,
// or READ_FAILED after its report.
int load_capacity_curve(const ExtremeDataOutcome& outcome, const ExtremeParameters& p,
                        CapacityCurveData& c, int listing_unit) {
  std::string curve_file;
  int status = reader::READ_OK;
  if (outcome.curve_file_given) {
    curve_file = extreme_capacity_curve_file(outcome.curve_file);
    const std::string shown =
        "the legends of " + std::string(kExtremeLoadingPlotFile) + ", which the load combination writes";
    READ_CC_CAPACITY_CURVE_DATAFILE(curve_file, 0, listing_unit, status, c,
                                    p.EXTREME_CASE_OUTPUT_COUNT > 0 ? shown : std::string());
    if (status < 0) {
      EXTREME_INPUT_ERROR_HEADING(listing_unit);
      return reader::READ_FAILED;
    }
  } else {
    keep_tabulated_curve_as_filed(c);
  }
  if (c.NUF < 2) {
    write_failure(listing_unit, "No/incufficient capacity curve data");
    return reader::READ_FAILED;
  }
  if (outcome.curve_file_given)
    PRINT_CURVE_FILE_HEAD(curve_file, "Effective tension on cross section", listing_unit);
  PRINT_CAPACITY_CURVE(c.ALLOWABLE_CURVATURE.data(), c.NT, c.NUF, c.USAGE_FACTORS.data(),
                       c.EFFECTIVE_TENSION.data(), c.TRUE_TENSION.data(), PRINT_EFFECTIVE_TENSION,
                       listing_unit);
  if (outcome.print_polar) {
    PRINT_POLAR_CAPACITY_CURVE(c.POLAR_RADIUS.data(), c.NPOL, c.NUF + 1,
                               c.POLAR_USAGE_LEVELS.data(), c.POLAR_ANGLES.data(), listing_unit);
    PRINT_NORMALISATION_FACTORS(c.TNORM, c.CNORM, listing_unit);
  }
  return status;
}

void write_banner(int unit) {
  recio::write(unit, R"f((/,/,5X,A,/,5X,'---------   E X T R E M E   A N A L Y S I S  ----------',/,5X,A,/,/))f",
               std::string(55, '-'), std::string(55, '-'));
}

}  // namespace

void PRINT_EXTREME_ANALYSIS_INPUT(int unit, const ExtremeInputData& d, const ExtremeParameters& p) {
  static constexpr extreme_reading::ParameterEchoLabels kLabels = {
      "Extreme value estimation.....: ", "Extreme duration ............: ",
      "Extreme value percentile.....: ", "Time window , lower value... : ",
      "Time window, upper value.....: ", "Zero utilisation criterion...: ",
      "Tension scaling factor ......: ", "Curvature scaling factor ....: ", "G14.8"};
  extreme_reading::PRINT_SHARED_EXTREME_PARAMETERS(unit, kLabels,
                                                   extreme_reading::shared_parameters(p));
  recio::write(unit, R"f((/,/,5X,'Extreme analysis cases',/,5X,A,/))f", std::string(22, '-'));
  for (int i = 1; i <= d.NCASE; ++i) {
    recio::write(unit,
                 R"f((/,5X,'Extreme load case number.....: ',I4,/,5X,'Y-curvature identifier ......: ',A,/,5X,'Z-curvature identifier.......: ',A,/,5X,'Tension identifier...........: ',A))f",
                 i, d.YCURV_IDS[i - 1], d.ZCURV_IDS[i - 1], d.TENSION_IDS[i - 1]);
  }
  extreme_reading::PRINT_EXTREME_CONDITIONS(unit, d);
}

std::vector<std::string_view> EXTREME_DATA_KEYWORDS() {
  return extreme_reading::keyword_texts(
      extreme_reading::SHARED_EXTREME_KEYWORDS<ExtremeParameters>, kOwnKeywords);
}

void EXTREME_INPUT_ERROR_HEADING(int unit) {
  if (unit >= 0) recio::write(unit, "(/,5X,A)", kHeading);
}

std::string extreme_capacity_curve_file(std::string_view given) {
  std::string name = reader::padded_file_name(given);
  ADD_FOLDER_PATH(name);
  return name;
}

int read_extreme_data(int input_unit, int listing_unit, int file_flag, const std::string& name,
                      ExtremeRead& r, reader::InputFile::KeywordTest main_input_keywords) {
  r.parameters = ExtremeParameters{};
  r.outcome = ExtremeDataOutcome{};
  const auto keyword = [&](reader::InputFile& in, const std::string& key) {
    return read_keyword(in, key, r);
  };
  return extreme_reading::READ_EXTREME_DATA_FILE(input_unit, listing_unit, file_flag, name, kRoutine,
                                                 reader::MainInputReader::Extreme, keyword,
                                                 is_extreme_keyword, main_input_keywords, r.data);
}

void READ_EXTREME_ANALYSIS_INPUT(const DataFile& file, DataReads& reads, Kept<ExtremeRead>& kept,
                                 reader::InputFile::KeywordTest main_input_keywords) {
  ExtremeRead& r = kept.make();
  r.status = reads.read(read_texts::kExtremeData, [&](int listing_unit) {
    write_banner(listing_unit);
    const int status =
        read_extreme_data(INPUT_UNIT, listing_unit, file.flag, file.name, r, main_input_keywords);
    if (status >= reader::READ_OK) PRINT_EXTREME_ANALYSIS_INPUT(listing_unit, r.data, r.parameters);
    return status;
  });
  if (r.status < 0) return;
  // Without a curve file the curve is that of the run's stress tabulation.
  if (!r.outcome.curve_file_given && !reads.made_by_run(kCrossSectionCapacityCurveFile)) {
    reads.read(read_texts::kExtremeData, [&](int listing_unit) {
      write_failure(listing_unit, "No/incufficient capacity curve data");
      if (listing_unit >= 0)
        recio::write(listing_unit, "(5X,'File name.....: ',A,/,5X,A)", r.data.DATA_FILE,
                     "The data name no CROSS SECTION CAPACITY CURVE, and the run has no stress "
                     "tabulation to give one");
      return reader::READ_FAILED;
    });
    return;
  }
  // A curve that the run's stress tabulation writes is read when it is made.
  if (r.outcome.curve_file_given &&
      !reads.made_by_run(extreme_capacity_curve_file(r.outcome.curve_file))) {
    const int status = reads.read(read_texts::kExtremeData, [&](int listing_unit) {
      return load_capacity_curve(r.outcome, r.parameters, r.curve, listing_unit);
    });
    if (status < 0) return;
    r.curve_read = true;
  }
  READ_EXTREME_CONDITION_KEYS(&r, reads);
}

int READ_EXTREME_CONDITION_KEYS(ExtremeRead* read, DataReads& reads) {
  if (read == nullptr) return reader::READ_OK;
  return READ_CONDITION_KEYS(read->data.CONDITION_FILES, extreme_reading::wanted_series(read->data),
                             kExtremeAnalysisHeading, EXTREME_CONDITION_STEP_BYTES, reads,
                             read->data.CONDITION_KEYS,
                             extreme_reading::condition_places(read->data));
}

bool EXTREME_TAKES_TABULATED_CURVE(const ExtremeRead* read) {
  return read != nullptr && !read->curve_read;
}

void TAKE_EXTREME_DATA(ExtremeRead* read, int listing_unit, int& status) {
  status = reader::READ_FAILED;
  if (read == nullptr) {
    write_failure(listing_unit, "The extreme analysis data have not been read");
    return;
  }
  EXTREME_INPUT_DATA = std::move(read->data);
  EXTREME_PARAMETERS = read->parameters;
  int curve_status = reader::READ_OK;
  if (read->curve_read) {
    CC_CAPACITY_CURVE_DATA = std::move(read->curve);
  } else {
    curve_status = load_capacity_curve(read->outcome, read->parameters, CC_CAPACITY_CURVE_DATA,
                                       listing_unit);
    if (curve_status < 0) return;
  }
  status = curve_status;
}
