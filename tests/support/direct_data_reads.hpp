#pragma once
// DataReads for the tests of a step's read (and of a lister's read): each read is made at
// once with its messages on the listing unit the test gives, and its status text and status
// are kept in order; after a failure the later reads return an error without reading, as in a
// run. The files that count as made by the run are chosen by the test (none by default).
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data_reads.hpp"
#include "framework/reader/input_file.hpp"

class DirectDataReads final : public DataReads {
 public:
  explicit DirectDataReads(int listing_unit,
                           std::function<bool(std::string_view path)> made_by_run = {})
      : listing_unit_(listing_unit), made_by_run_(std::move(made_by_run)) {}

  int read(std::string_view status_text,
           const std::function<int(int listing_unit)>& read_file) override {
    if (failed_) return reader::READ_FAILED;
    const int status = read_file(listing_unit_);
    reads.emplace_back(std::string(status_text), status);
    failed_ = status < 0;
    return status;
  }
  bool made_by_run(std::string_view path) const override {
    return made_by_run_ && made_by_run_(path);
  }
  bool failed() const override { return failed_; }

  // The status text and status of every read made, in order.
  std::vector<std::pair<std::string, int>> reads;

 private:
  int listing_unit_;
  std::function<bool(std::string_view)> made_by_run_;
  bool failed_ = false;
};
