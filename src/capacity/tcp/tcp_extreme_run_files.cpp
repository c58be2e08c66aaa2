// TCP_EXTREME_RUN_FILES: the files of the composite-pipe extreme analysis named in its data
// file, found by the read of the data file, which the step's read goes on from.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "capacity/tcp/tcp_working_files.hpp"
#include "framework/reader/input_file.hpp"
#include "platform/fixed_text.hpp"

int TCP_EXTREME_RUN_FILES(const DataFile& file, DataReads& reads, KeptRead& kept,
                          RunFileList& files) {
  if (recio::len_trim(file.name) == 0) return 0;
  const int status = read_tcp_extreme_data_file(file, reads, kept);
  const TcpExtremeRead& r = *kept.get<TcpExtremeRead>();
  const std::string generic(recio::trim_right(r.parameters.FUNCTIONAL_LOAD_FILE));
  if (!generic.empty())
    files.add_input("The functional load case file", generic + ".flc",
                    functional_load_cases_file(generic));
  add_condition_inputs(r.data, files);
  ADD_TCP_WORKING_FILES(files);
  return status == reader::READ_OK ? 0 : -1;
}
