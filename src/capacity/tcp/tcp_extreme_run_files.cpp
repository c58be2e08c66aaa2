// TCP_EXTREME_RUN_FILES: the files of the composite-pipe extreme analysis named in its data
// file, as the step's read kept them.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "capacity/tcp/tcp_working_files.hpp"
#include "platform/fixed_text.hpp"

void TCP_EXTREME_RUN_FILES(const TcpExtremeRead* read, RunFileList& files) {
  if (read != nullptr) {
    const std::string generic(recio::trim_right(read->parameters.FUNCTIONAL_LOAD_FILE));
    if (!generic.empty())
      files.add_input("The functional load case file", generic + ".flc",
                      functional_load_cases_file(generic));
    add_condition_inputs(read->data, files);
  }
  ADD_TCP_WORKING_FILES(files);
}
