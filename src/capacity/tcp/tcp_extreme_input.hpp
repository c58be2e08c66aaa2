#pragma once
// The echo of the composite-pipe extreme analysis data, as the reader prints it after
// reading them, and the analysis' error heading.
#include <string>
#include <string_view>

#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/reader/input_file.hpp"

inline constexpr std::string_view kTcpExtremeHeading = "** Error in routine TCP_EXTREME_ANALYSIS **";

// What the read of the composite-pipe extreme analysis data keeps for its step.
struct TcpExtremeRead {
  ExtremeInputData data;  // with the key lists of the conditions read
  TcpExtremeParameters parameters;
  FunctionalLoadCases functional;
};

// Prints the load effect factors, the material factors of the safety class, the active limit
// states, the analysis parameters, the load cases and conditions and the fluid data to the
// unit.
void PRINT_TCP_EXTREME_INPUT(int unit, const ExtremeInputData& d, const TcpExtremeParameters& p);

// The read of the data file (file: as its reader gets it) through reads (read_texts::
// kTcpExtremeData): the banner, the data and, when they are complete, their echo, on the unit
// the read is handed, into r; what the lines read gave stays there after a failure too. The
// first part of READ_TCP_EXTREME_ANALYSIS_INPUT (main_input_keywords likewise). Returns the
// read's status.
int read_tcp_extreme_data_file(const DataFile& file, DataReads& reads, TcpExtremeRead& r,
                               reader::InputFile::KeywordTest main_input_keywords = nullptr);

// Why the model cannot be analysed for composite pipe ipipe (it has no such pipe); empty
// when it can.
std::string TCP_EXTREME_MODEL_PROBLEM(int ipipe);
