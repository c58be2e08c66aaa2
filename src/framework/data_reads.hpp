#pragma once
// The reads of a run's data files before its first analysis, as a step's read makes them
// (main/read_phase.hpp runs the steps' reads in their order). Each read of a file, and each
// check of what the main input names against the model, is made through DataReads::read,
// which holds what the read writes for the log until the step's turn, and notes its status
// for the run's status summary. The first read that fails ends the run before its analyses:
// its messages go to the log at once, then the status lines of the reads that passed and its
// own ERROR line.
#include <functional>
#include <string_view>

class DataReads {
 public:
  virtual ~DataReads() = default;

  // One read. read_file makes it, writing its messages (an error block; anything a read that
  // passes writes, the log gets before the step's call) on the unit it is handed, and returns
  // its status: negative when the data cannot be used, positive after a warning, else 0.
  // status_text names the read in the status summary ("Read eigenmodes from file"; see
  // framework/read_status_texts.hpp). Returns the read's status; once a read has failed, every
  // later one returns reader::READ_FAILED at once without reading, so a step's read may stop
  // at its first failure or go on.
  virtual int read(std::string_view status_text,
                   const std::function<int(int listing_unit)>& read_file) = 0;

  // Whether a step of this run writes the file at path (as the OS sees it) before the steps
  // that read it: such a file (the histogram converter's series, the stress tabulation's
  // capacity curve) is read by the step that reads it, in its turn, not before the analyses.
  virtual bool made_by_run(std::string_view path) const = 0;

  // Whether a read has failed.
  virtual bool failed() const = 0;
};
