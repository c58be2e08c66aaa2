// TAKE_FATIGUE_DATA: the fatigue data read taken for the analysis, in the step's turn: the data
// and the table the file gave, the listing of what the read found and the response tabulation
// the file asks for.
#include <cstdint>
#include <string>
#include <string_view>

#include "axisym/axisym_analyses.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/hotspots/hotspot_table.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/input/fatigue_parameter_summary.hpp"
#include "framework/number_texts.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

void print_load_cases(int unit, const FatigueInputData& f) {
  recio::write(unit, "(//,5X,'Fatigue load cases',/,5X,'------------------',/)");
  const auto shown = [](const std::string& id) {
    const std::string_view t = recio::trim_right(id);
    return t.empty() ? std::string_view(" ") : t;
  };
  for (size_t i = 0; i < static_cast<size_t>(f.NCASE); ++i) {
    recio::write(unit,
                 "(/,5X,'Fatigue load case number.....: ',A,/,"
                 "5X,'Y-curvature identifier ......: ',A,/,"
                 "5X,'Z-curvature identifier.......: ',A,/,"
                 "5X,'Tension identifier...........: ',A)",
                 full_int_text(static_cast<int64_t>(i + 1), 4), shown(f.YCURV_ID[i]),
                 shown(f.ZCURV_ID[i]), shown(f.TENSION_ID[i]));
  }
}

}  // namespace

void TAKE_FATIGUE_DATA(const FatigueDataRead* read, int listing_unit, int& status) {
  status = ANALYSIS_OK;
  if (read == nullptr) {
    REPORT_ANALYSIS_FAILURE(listing_unit, kFatigueInputErrorHeading,
                            AnalysisFailure{{"The fatigue data have not been read"}}, status);
    return;
  }
  FATIGUE_INPUT_DATA = read->data;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (read->table_imported) ARETAB_TABLE = read->imported_table;
  PRINT_FATIGUE_PARAMETERS(listing_unit);
  if (read->hotspot_coordinates_given) {
    PRINT_FATIGUE_HOTSPOTS(listing_unit);
  } else {
    // The same hot-spots as the read found, with their table.
    FATIGUE_HOTSPOT_TABLE(f.LAYER, f.iht, 1, listing_unit);
  }
  if (listing_unit >= 0) print_load_cases(listing_unit, f);
  if (!read->tabulation_requested) return;
  int tabulation = 0;
  const std::string tensions_place = ValuePlace{read->file_name, read->tabulation_line}.text();
  ARETAB(f.LAYER, f.iht, read->tabulation_first_tension, read->tabulation_last_tension,
         read->tabulation_points, listing_unit, tabulation, tensions_place);
  // ARETAB has written its own message.
  if (tabulation != 0) REPORT_ANALYSIS_FAILURE(listing_unit, kFatigueInputErrorHeading, {}, status);
}
