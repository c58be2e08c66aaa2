// The reads and takes of the run's fatigue steps before the conditions: each step's read reads
// its data file through the run's reads, once, into what it keeps; its take puts that into the
// data area its analysis reads (SN_CURVE_DATA, FATIGUE_CONDITION_DATA); and whether what they
// read needs the model solved.
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/condition_trace_lines.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

// A reader's read of a data file on INPUT_UNIT, closed again after it; its status.
template <class Reader>
int read_on_input_unit(DataReads& reads, std::string_view status_text, Reader&& reader) {
  return reads.read(status_text, [&](int listing_unit) {
    int status = 0;
    reader(listing_unit, status);
    recio::close_unit(INPUT_UNIT);
    return status;
  });
}

// The fields of the fatigue data's read, each traced or named here as not traced, with the
// reason (a new field fails to build until it is one or the other): data and the values not
// used (FATIGUE_DATA_TRACE_LINES), the table given and the tabulation asked for
// (traced_response); not hotspot_coordinates_given (the coordinates are traced, however they
// were given), trace (the lines themselves), file_name, case_lines and tabulation_line (for
// messages).
static_assert(TRACE_FIELD_COUNT<FatigueDataRead> == 8 + 5,
              "FatigueDataRead has a new field: trace it (traced_response, FATIGUE_DATA_TRACE_LINES) or name it above");

// The axi-symmetric response source of the fatigue data, for the conditions' traces.
TracedResponse traced_response(const FatigueDataRead& d) {
  return {d.tabulation_requested, d.tabulation_first_tension, d.tabulation_last_tension,
          d.tabulation_points, d.table_imported ? &d.imported_table : nullptr};
}

// The error block of a take given no read, and its status.
void not_read(int listing_unit, std::string_view heading, std::string_view what, int& status) {
  if (listing_unit >= 0) recio::write(listing_unit, R"f((/,5X,A,/,5X,A))f", heading, what);
  status = -1;
}

}  // namespace

int READ_SN_LIBRARY_FILE(const DataFile& library, DataReads& reads, Kept<SnCurveData>& kept,
                         reader::InputFile::KeywordTest main_input_keywords) {
  SnCurveData& curves = kept.make();
  return read_on_input_unit(reads, read_texts::kSnLibrary, [&](int listing_unit, int& status) {
    std::string name = library.name;
    READ_SN_LIBRARY(INPUT_UNIT, listing_unit, library.flag, name, curves, status,
                    main_input_keywords);
  });
}

void TAKE_SN_CURVES(const SnCurveData* curves, int listing_unit, int& status) {
  status = 0;
  if (curves == nullptr)
    return not_read(listing_unit, "** Error in READ_SN_LIBRARY **",
                    "The SN library file has not been read", status);
  SN_CURVE_DATA = *curves;
}

int READ_FATIGUE_DATA_FILE(const DataFile& data, const SnCurveData* sn_curves,
                           const MainInputRun& main_input, DataReads& reads,
                           Kept<FatigueDataRead>& kept) {
  static const SnCurveData kNoCurves;
  const SnCurveData& curves = sn_curves != nullptr ? *sn_curves : kNoCurves;
  FatigueDataRead& read = kept.make();
  const int status = read_on_input_unit(reads, read_texts::kFatigueData, [&](int listing_unit, int& st) {
    std::string name = data.name;
    READ_FATIGUE_DATA(INPUT_UNIT, listing_unit, data.flag, name, curves, main_input, read, st);
  });
  if (status >= 0)
    read.trace =
        FATIGUE_DATA_TRACE_LINES(main_input.trace_lines, read.data, read.values_not_used,
                                 traced_response(read), curves, main_input.uses);
  return status;
}

int READ_FATIGUE_CONDITIONS_FILE(const DataFile& conditions, const FatigueDataRead* data,
                                 int screen_unit, DataReads& reads,
                                 Kept<FatigueConditionData>& kept,
                                 reader::InputFile::KeywordTest main_input_keywords) {
  static const FatigueInputData kNoData;
  FatigueConditionData& read = kept.make();
  return read_on_input_unit(reads, read_texts::kFatigueConditions, [&](int listing_unit, int& st) {
    std::string name = conditions.name;
    READ_FATIGUE_CONDITIONS(INPUT_UNIT, listing_unit, name, conditions.flag, screen_unit,
                            data != nullptr ? data->data : kNoData, read, st, main_input_keywords);
  });
}

void TAKE_FATIGUE_CONDITIONS(const FatigueConditionData* conditions, int listing_unit,
                             int& status) {
  status = 0;
  if (conditions == nullptr)
    return not_read(listing_unit, "** Error in routine READ_FATIGUE_CONDITIONS **",
                    "The fatigue conditions file has not been read", status);
  FATIGUE_CONDITION_DATA = *conditions;
}

bool FATIGUE_NEEDS_AXISYM_SOLUTION(const FatigueDataRead* data) {
  if (data == nullptr || data->tabulation_requested) return true;
  // A table given in the data stands for the solved response of every step.
  return data->data.AXISYM_RESPONSE_MODE == 1;
}
