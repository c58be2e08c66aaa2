// TCP_EXTREME_RUN_FILES: the files of the composite-pipe extreme analysis named in its data
// file, found by its reader with its messages off and its data areas saved and put back.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "capacity/tcp/tcp_working_files.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/saved_area.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"

namespace {

// The reader, its messages on listing_unit, its data areas put back: the read of the check of
// the data file, and its error block when it fails.
int read_tcp_extreme_data(int flag, const std::string& data_file, int listing_unit) {
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<TcpExtremeParameters> parameters(TCP_EXTREME_PARAMETERS);
  std::string name = data_file;
  int status = reader::READ_FAILED;
  READ_TCP_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, listing_unit, flag, name, listing_unit, status);
  return status;
}

int check_functional_load_cases(const std::string& generic, int listing_unit) {
  FunctionalLoadCases cases;
  return READ_FUNCTIONAL_LOAD_CASES(generic, listing_unit, cases) ? 0 : -1;
}

}  // namespace

int TCP_EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files) {
  if (recio::len_trim(data_file) == 0) return 0;
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<TcpExtremeParameters> parameters(TCP_EXTREME_PARAMETERS);
  std::string name = data_file;
  int status = reader::READ_FAILED;
  READ_TCP_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, -1, flag, name, -1, status);
  files.add_check(read_texts::kTcpExtremeData, DATA_FILE_PATH(flag, data_file),
                  [flag, data_file](int unit) { return read_tcp_extreme_data(flag, data_file, unit); },
                  status);

  const std::string generic(recio::trim_right(TCP_EXTREME_PARAMETERS.FUNCTIONAL_LOAD_FILE));
  if (!generic.empty()) {
    files.add_input("The functional load case file", generic + ".flc",
                    functional_load_cases_file(generic));
    files.add_check(read_texts::kFunctionalLoadCases, functional_load_cases_file(generic),
                    [generic](int unit) { return check_functional_load_cases(generic, unit); });
  }
  add_condition_inputs(files);
  ADD_KEY_FILE_CHECKS(files, EXTREME_INPUT_DATA.CONDITION_FILES, kTcpExtremeHeading);
  ADD_TCP_WORKING_FILES(files);
  return status == reader::READ_OK ? 0 : -1;
}
