// READ_FATIGUE_INPUT: the entry of the fatigue input reader, its defaults, its keyword loop
// and its exits.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The data of the read in progress.
FatigueInputData* g_data_being_read = nullptr;

struct FatigueKeyword {
  std::string_view text;
  FatigueKeywordReader read;
};

constexpr FatigueKeyword kFatigueKeywords[] = {
    {"GENERIC OUTPUT FILE", READ_GENERIC_OUTPUT_FILE},
    {"GENERIC FATIGUE OUTPUT FILE", READ_GENERIC_OUTPUT_FILE},
    {"FATIGUE STRESS EXPORT", READ_STRESS_EXPORT},
    {"DEBUG FATIGUE STRESS EXPORT", READ_DEBUG_STRESS_EXPORT},
    {"FATIGUE STRESS COMPONENT STATISTICS", READ_COMPONENT_STATISTICS},
    {"LOCAL HELIX RESPONSE EXPORT", READ_HELIX_RESPONSE_EXPORT},
    {"CYCLE DISTRIBUTION", READ_CYCLE_DISTRIBUTION},
    {"PRINT SHORT-TERM CYCLE DISTRIBUTION", READ_PRINT_CYCLE_DISTRIBUTION},
    {"SORTED RESULT SUMMARY", READ_SORTED_RESULT_SUMMARY},
    {"NOMINAL STRESS CYCLE DISTRIBUTION CLASSES", READ_NOMINAL_STRESS_CLASSES},
    {"DEBUG FATIGUE STRESS PLOT FILE", READ_DEBUG_PLOT_FILE},
    {"ANALYSIS TIME WINDOW", READ_TIME_WINDOW},
    {"LOW PASS FILTERING", READ_LOW_PASS_FILTER},
    {"HIGH PASS FILTERING", READ_HIGH_PASS_FILTER},
    {"BAND PASS FILTERING", READ_BAND_PASS_FILTER},
    {"ZERO MEAN CURVATURE", READ_ZERO_MEAN_CURVATURE},
    {"REMOVE EQUAL STRESSES", READ_REMOVE_EQUAL_STRESSES},
    {"MEAN CROSSING TRUNCATION", READ_MEAN_CROSSING_TRUNCATION},
    {"ZERO STRESS CRITERION", READ_ZERO_STRESS_CRITERION},
    {"CYCLE COUNTING METHOD", READ_CYCLE_COUNTING_METHOD},
    {"MEAN STRESS CORRECTION", READ_MEAN_STRESS_CORRECTION},
    {"STRESS CONVERSION FACTOR", READ_STRESS_CONVERSION},
    {"CURVATURE CONVERSION FACTOR", READ_CURVATURE_CONVERSION},
    {"TENSION CONVERSION FACTOR", READ_TENSION_CONVERSION},
    {"THICKNESS REFERENCE CONVERSION FACTOR", READ_THICKNESS_REFERENCE_CONVERSION},
    {"FATIGUE DAMAGE ACCUMULATION TIME", READ_ACCUMULATION_TIME},
    {"FATIGUE ANALYSIS ELEMENT", READ_HELIX_ELEMENT},
    {"FATIGUE ANALYSIS HELIX ELEMENT", READ_HELIX_ELEMENT},
    {"FATIGUE ANALYSIS CYLINDER", READ_CYLINDER_ELEMENT},
    {"HELIX ELEMENT POSITIONS", READ_HELIX_POSITIONS},
    {"HELIX ELEMENT POSITION SPECIFICATION", READ_HELIX_POSITION_ANGLES},
    {"CIRCULAR ELEMENT HOTSPOTS", READ_CIRCULAR_HOTSPOTS},
    {"CIRCULAR ELEMENT HOTSPOT SPECIFICATION", READ_CIRCULAR_HOTSPOT_ANGLES},
    {"HOTSPOT SPECIFICATION", READ_HOTSPOT_SPECIFICATION},
    {"HELIX FATIGUE STRESS SPECIFICATION", READ_HELIX_STRESS_SPECIFICATION},
    {"EQUIVALENT TUBE MODEL", READ_EQUIVALENT_TUBE_MODEL},
    {"FULL SLIP TUBE MODEL", READ_FULL_SLIP_TUBE_MODEL},
    {"FULL STICK TUBE MODEL", READ_FULL_STICK_TUBE_MODEL},
    {"HELIX MODEL", READ_HELIX_MODEL},
    {"TABULATED AXI-SYMMETRIC RESPONSE", READ_TABULATED_RESPONSE},
    {"TABULATED AXIS-SYMMETRIC RESPONSE", READ_TABULATED_RESPONSE},
    {"TABULATED AXIS-SYMMETRICAL RESPONSE", READ_TABULATED_RESPONSE},
    {"IMPORT TABULATED AXIS-SYMMETRICAL RESPONSE", READ_TABULATED_RESPONSE},
    {"AXIS SYMMETRICAL RESPONSE INTERPOLATION", READ_RESPONSE_INTERPOLATION},
    {"AXIS-SYMMETRICAL RESPONSE INTERPOLATION", READ_RESPONSE_INTERPOLATION},
    {"AXIS SYMMETRICAL RESPONSE TABULATION", READ_RESPONSE_TABULATION},
    {"AXIS-SYMMETRICAL RESPONSE TABULATION", READ_RESPONSE_TABULATION},
    {"CONTACT PRESSURE FATIGUE LOADING", READ_CONTACT_PRESSURE_LOADING},
    {"FATIGUE LOAD CASES", READ_FATIGUE_LOAD_CASES},
    {"LOCAL HELIX FATIGUE LOAD CASES", READ_LOCAL_HELIX_LOAD_CASES},
    {"CASE", READ_SINGLE_CASE},
};

// Whether a line (upper-cased, without trailing blanks) is a keyword of the fatigue data: a
// group's, "END" or the end line of a group of load cases. No value, name or identifier of the
// data is read from such a line.
bool is_fatigue_data_keyword(std::string_view line) {
  return line == "END" || line == "END FATIGUE LOAD CASES" ||
         line == "END LOCAL HELIX FATIGUE LOAD CASES" || FATIGUE_KEYWORD_READER(line) != nullptr;
}

// The fields that the reader sets at its start; the others keep their values.
void set_defaults(FatigueInputData& f) {
  f.TIME_WINDOW_START = fatigue_defaults::kTimeWindowStart;
  f.TIME_WINDOW_END = fatigue_defaults::kTimeWindowEnd;
  f.NHEPOS = fatigue_defaults::kHelixPositions;
  f.NCIRCHOT = fatigue_defaults::kCircularHotspots;
  f.FILTER_TYPE = 0;
  f.ACCUMULATION_TIME = fatigue_defaults::kAccumulationTime;
  f.LAYER = 0;
  f.TIME_WINDOW_FLAG = 0;
  f.REMOVE_EQUAL_STRESSES = 0;
  f.ZERO_STRESS_CRITERION = fatigue_defaults::kZeroStressCriterion;
  f.MEAN_CROSSING_TRUNCATION = 0;
  f.CURVATURE_SCALING = fatigue_defaults::kCurvatureScaling;
  f.TENSION_SCALING = fatigue_defaults::kTensionScaling;
  f.STRESS_SCALING = fatigue_defaults::kStressScaling;
  f.THICKNESS_REF_SCALING = fatigue_defaults::kThicknessRefScaling;
  f.STRESS_METHOD = 1;
  f.CYLINDER_SWITCH = 0;
  f.STRESS_EXPORT = 0;
  f.CYCLE_DISTRIBUTION = 0;
  f.FRICTION_STRESS_MODEL = 2;
  f.EQUIV_TUBE_FRICTION = 0;
  f.AXISYM_RESPONSE_MODE = 1;
  f.FRICTION_STRESS_RANGE = 0.0f;
  f.HELIX_STRESS_SPEC = 0;
  f.CYCLE_COUNTING_METHOD = fatigue_defaults::kCycleCountingMethod;
  f.MEAN_STRESS_SWITCH = 0;
  f.MEAN_STRESS_METHOD = 0;
  f.NDEBUG_PLOT = 0;
  f.COMPONENT_STATISTICS = 1;
  f.ZERO_MEAN_CURVATURE = 0;
  f.HELIX_RESPONSE_EXPORT = 0;
  f.PRINT_CYCLE_DISTRIBUTION = 0;
  f.RESPONSE_INTERPOLATION = 0;
  f.SCF_CLASSES = 1;
  f.NCASE = 0;
  for (std::vector<std::string>* ids : {&f.YCURV_ID, &f.ZCURV_ID, &f.TENSION_ID, &f.CPRESS_ID})
    ids->clear();
  // The result tables exist only after a successful read.
  for (std::vector<float>* table : {&f.DAMAGE_TABLE, &f.LIFE_TABLE, &f.STRESS_MEAN_TABLE,
                                    &f.STRESS_STDDEV_TABLE, &f.TZ_TABLE, &f.TC_TABLE})
    table->clear();
}

void write_banner(int unit) {
  recio::write(unit, R"f((//,5X,55('-'),/,)f"
                     R"f(5X,'---------   F A T I G U E   A N A L Y S I S  ----------',/,)f"
                     R"f(5X,55('-'),//))f");
}

// The keywords up to "END". Lines that are no keyword are warned of in a file of its own
// (which they refuse after "END") and passed over in the main input file.
void read_keywords(FatigueInputReading& r) {
  for (;;) {
    r.in.next();
    const std::string line = r.in.upper();
    if (line == "END") return;
    if (const FatigueKeywordReader read = FATIGUE_KEYWORD_READER(line)) {
      read(r);
    } else if (r.own_file) {
      r.in.warn_unknown_group(kFatigueInputWarningHeading,
                              recio::upper_az_copy(r.in.kept()));
    } else {
      r.in.pass_over();
    }
  }
}

}  // namespace

FatigueInputData& fatigue_data_being_read() { return *g_data_being_read; }

FatigueKeywordReader FATIGUE_KEYWORD_READER(std::string_view keyword) {
  for (const FatigueKeyword& k : kFatigueKeywords)
    if (recio::same_text(keyword, k.text)) return k.read;
  return nullptr;
}

std::vector<std::string_view> FATIGUE_DATA_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const FatigueKeyword& k : kFatigueKeywords) keywords.push_back(k.text);
  return keywords;
}

void READ_FATIGUE_DATA(int input_unit, int listing_unit, int file_flag, std::string& name,
                       const SnCurveData& sn_curves, const MainInputRun& run,
                       FatigueDataRead& read, int& status) {
  read = FatigueDataRead{};
  status = reader::READ_OK;
  if (listing_unit >= 0) write_banner(listing_unit);

  // A file of its own is looked for in the run's folder; the main input file is reopened by
  // the path it was opened with.
  std::string file_name = reader::padded_file_name(name);
  if (file_flag == 1) ADD_FOLDER_PATH(file_name);
  reader::InputFile in(input_unit, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, -1, false}, kFatigueTextLength);
  if (in.open() != 0) {
    if (listing_unit >= 0) {
      recio::write(listing_unit,
                   R"f((/,5X,A,/,5X,'Open error of input fatigue data file',/,5X,'File name :',A))f",
                   kFatigueInputErrorHeading, in.name());
      for (const std::string& why : in.open_failure_detail()) recio::write(listing_unit, R"f((5X,A))f", why);
    }
    status = reader::READ_FAILED;
    return;
  }
  in.set_warning_heading(kFatigueInputWarningHeading);
  in.set_keywords(is_fatigue_data_keyword, run.main_input_keywords);
  FatigueInputReading reading(in, file_flag, sn_curves, run);
  reading.file_name = in.name();
  set_defaults(reading.data);
  // The keyword readers fill the data of this read; what the lines gave stays in read, also
  // after a failure.
  struct Binding {
    explicit Binding(FatigueInputData& data) { g_data_being_read = &data; }
    ~Binding() { g_data_being_read = nullptr; }
  } binding(reading.data);
  try {
    read_keywords(reading);
    reading.end_line = in.line_number();
    // In the main input file the keyword loop warns of what follows "END".
    if (file_flag == 1) in.warn_lines_after_end();
    in.close();
    if (file_flag != 1)
      status = reader::MAIN_INPUT_READ_BY(reader::MainInputReader::FatigueData, in);
    COMPLETE_FATIGUE_INPUT(reading);
    // Values warned of as not used leave the data read, with a warning.
    status = std::max(status, in.read_status());
  } catch (const reader::ReadError& error) {
    in.close();
    in.write_read_error(kFatigueInputErrorHeading, " on input file", error);
    status = reader::READ_FAILED;
  } catch (const AnalysisFailure& failure) {
    in.close();
    REPORT_ANALYSIS_FAILURE(listing_unit, kFatigueInputErrorHeading, in.naming_the_file(failure),
                            status);
  }
  read = std::move(static_cast<FatigueDataRead&>(reading));
}

void READ_FATIGUE_INPUT(int input_unit, int listing_unit, int file_flag, std::string& name,
                        int /*screen_unit*/, int& status) {
  FatigueDataRead read;
  READ_FATIGUE_DATA(input_unit, listing_unit, file_flag, name, SN_CURVE_DATA, MainInputRun{}, read,
                    status);
  // A read that failed leaves what its lines gave, without result tables.
  if (status < 0) {
    FATIGUE_INPUT_DATA = std::move(read.data);
    return;
  }
  int taken = 0;
  TAKE_FATIGUE_DATA(&read, listing_unit, taken);
  if (taken < 0) status = taken;
}
