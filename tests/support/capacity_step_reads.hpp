#pragma once
// The extreme and the composite-pipe extreme analysis data read as a run reads them before its
// analyses, for tests and benchmarks that call the analyses directly: the step's read (data
// file, curve, functional load cases, key files), then the step that puts what was read into
// the data areas. The reads' messages go to the listing unit at once.
#include <string>
#include <string_view>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "direct_data_reads.hpp"
#include "framework/reader/input_file.hpp"

// Whether the path is a global response key or series file: for reads that leave the
// conditions to the analysis, as a run does with series that one of its steps writes.
inline bool is_condition_file(std::string_view path) {
  return path.ends_with(".key") || path.ends_with(".ts");
}

// Returns the status of the read that failed, or that of the step that takes what was read.
inline int read_extreme_step(const DataFile& file, DataReads& reads, int listing_unit) {
  Kept<ExtremeRead> data;
  READ_EXTREME_ANALYSIS_INPUT(file, reads, data);
  if (reads.failed()) return reader::READ_FAILED;
  int status = reader::READ_FAILED;
  TAKE_EXTREME_DATA(data.get(), listing_unit, status);
  return status;
}

// group_line: the line of the main input's group, for a model without a composite pipe.
inline int read_tcp_extreme_step(const DataFile& file, DataReads& reads, int listing_unit,
                                 std::string_view main_input_name = "main.inp",
                                 int group_line = 1) {
  Kept<TcpExtremeRead> data;
  READ_TCP_EXTREME_ANALYSIS_INPUT(file, main_input_name, group_line, reads, data);
  if (reads.failed()) return reader::READ_FAILED;
  int status = reader::READ_FAILED;
  TAKE_TCP_EXTREME_DATA(data.get(), listing_unit, status);
  return status;
}
