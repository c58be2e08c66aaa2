// TCP_EXTREME_RUN_FILES: the files of the composite-pipe extreme analysis named in its data
// file, found by its reader with its messages off and its data areas saved and put back.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_working_files.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/saved_area.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"

int TCP_EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files) {
  if (recio::len_trim(data_file) == 0) return 0;
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<TcpExtremeParameters> parameters(TCP_EXTREME_PARAMETERS);
  std::string name = data_file;
  int status = reader::READ_FAILED;
  READ_TCP_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, -1, flag, name, -1, status);

  const std::string& generic = TCP_EXTREME_PARAMETERS.FUNCTIONAL_LOAD_FILE;
  if (recio::len_trim(generic) != 0)
    files.add_input("The functional load case file", std::string(recio::trim_right(generic)) + ".flc",
                    functional_load_cases_file(generic));
  add_condition_inputs(files);
  ADD_TCP_WORKING_FILES(files);
  return status == reader::READ_OK ? 0 : -1;
}
