#pragma once
// The reads that a step's lister makes while the run's file plan is gathered (its data file,
// read for the names it holds): each made at once, its messages held and its status kept, so
// that the read phase (read_phase.hpp) reports them in the step's turn and the step's read
// goes on from what they read (the step's KeptRead). Nothing ends at a failure here; the file
// is read once a run.
#include <string>
#include <vector>

#include "framework/data_reads.hpp"

class ListedReads final : public DataReads {
 public:
  struct Read {
    std::string status_text;
    int status = 0;
    std::string messages;  // as records that end in line ends
  };

  int read(std::string_view status_text,
           const std::function<int(int listing_unit)>& read_file) override;
  // While the plan is gathered, no file is known to be made by the run: a lister reads only
  // its step's own data file.
  bool made_by_run(std::string_view) const override { return false; }
  bool failed() const override;

  const std::vector<Read>& reads() const { return reads_; }

 private:
  std::vector<Read> reads_;
};
