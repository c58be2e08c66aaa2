#pragma once
// The histogram file of curvature cycles and the names of its classes: the one reading of the
// file that the converter (HISTOGRAM_TO_TIMESERIES) and the run's list of its files share.
//
// The file holds groups "HISTOGRAM CONDITIONS" (optionally closed by "END HISTOGRAM
// CONDITIONS"), each the number of bins (1 to 100000) and one line a bin: cycles per year,
// minimum and maximum curvature, effective tension and the curvature axis direction in
// degrees; "END" ends the file.
#include <functional>
#include <string>
#include <vector>

#include "framework/reader/input_file.hpp"

// One bin as read, with its curvature components along the axis direction (REAL sine and
// cosine).
struct HistogramBin {
  int cycles = 0;                                                    // per year
  float kmin = 0.0f, kmax = 0.0f, tension = 0.0f, direction = 0.0f;  // as read
  float ymin = 0.0f, ymax = 0.0f, zmin = 0.0f, zmax = 0.0f;          // curvature components
  int line = 0;  // its line of the file, for messages
};

// The bins of one group and their total of cycles, which is above 0.
struct HistogramGroup {
  std::vector<HistogramBin> bins;
  double total = 0.0;
};

// The histogram file as read: its name as the input gave it (trailing blanks cut), the path
// it was opened by, and its groups in file order, each converted in turn.
struct HistogramRead {
  std::string file;
  std::string path;
  std::vector<HistogramGroup> groups;
};

// Reads the open file from its next line to "END" and hands each group, read whole and
// checked, to on_group in file order; on_group returns false to stop the reading. Lines that
// are no keyword are warned through the file's message units when warn_unknown, else passed
// over; so is text beyond the values of a line (reader::InputFile::read_status). Returns true
// at "END", false when on_group stopped it. Throws reader::ReadError for a line it cannot use
// (a bin count outside 1..100000, a negative count of cycles, a smallest curvature above the
// largest, a group without cycles, a bin line after the bins of its count, a keyword of the
// file or of the main input (main_input_keywords: its keyword test, none without a main
// input) where values stand, the end of the file before "END").
bool READ_HISTOGRAM_GROUPS(reader::InputFile& in, bool warn_unknown,
                           reader::InputFile::KeywordTest main_input_keywords,
                           const std::function<bool(const HistogramGroup&)>& on_group);

// "Cycle_Class<bin>": the generic name of the global response pair of class (bin) 1, 2, ...,
// which is also its condition name.
std::string HISTOGRAM_CLASS_NAME(int bin);

// A file of a histogram class (k without leading zeros) in the folder where the converter
// writes: the class's series ("Cycle_Class<k>.ts" and ".key"), or a result of the fatigue
// analysis of the class as a condition (CONDITION_RESULT_FILE: "Cycle_Class<k>.log", ".sfd",
// "_fatigue_life.lis", "_cycles.dis", ...). Named as the converter names its own (FOLDER_PATH
// in front).
struct HistogramClassFile {
  int bin = 0;
  std::string name;
  bool series = false;
};
// The files of the classes numbered above nbins that stand in that folder, in the folder's
// order.
std::vector<HistogramClassFile> HISTOGRAM_CLASS_FILES_ABOVE(int nbins);
