#pragma once
// A file of the run's inputs held open from its read before the analyses to the analysis that
// reads it again, so that a run opens each input once: a unit's file is kept by
// keep_unit_file and a unit connected to it again by open_unit (units.hpp). The kept
// descriptors take at most a quarter of those the process may hold, leaving the rest to the
// run's own files; beyond that a file is not kept and its analysis opens it by name. Move-only;
// the file is closed when the object goes.
#include <string>

#include "platform/open_options.hpp"

namespace recio {

class KeptInput {
 public:
  KeptInput() = default;
  ~KeptInput() { close(); }
  KeptInput(KeptInput&& other) noexcept { *this = std::move(other); }
  KeptInput& operator=(KeptInput&& other) noexcept;
  KeptInput(const KeptInput&) = delete;
  KeptInput& operator=(const KeptInput&) = delete;

  // Whether it holds a file.
  bool holds_file() const { return fd_ >= 0; }
  // The name the file was opened with, as the program gave it.
  const std::string& name() const { return name_; }

 private:
  friend bool keep_unit_file(int unit, KeptInput& kept);
  friend int open_unit(int unit, const KeptInput& kept, const OpenOptions& options);
  void close();

  int fd_ = -1;
  std::string name_;
  std::string path_;  // as the OS sees it
};

}  // namespace recio
