#pragma once
// While the object lives, the writes of the named file (its name without its folder) fail
// after `bytes` bytes with ENOSPC, as on a full disk, and with fail_close its close fails too:
// the plan of failing_file_calls (tests/support), which the test program must link.
#include <cstdlib>
#include <string>

class FailingFile {
 public:
  explicit FailingFile(const std::string& name, size_t bytes = 0, bool fail_close = false) {
    ::setenv("FAILING_FILE_BYTES", std::to_string(bytes).c_str(), 1);
    ::setenv("FAILING_FILE_CLOSE", fail_close ? "1" : "0", 1);
    ::setenv("FAILING_FILE", name.c_str(), 1);
  }
  ~FailingFile() {
    ::unsetenv("FAILING_FILE");
    ::unsetenv("FAILING_FILE_BYTES");
    ::unsetenv("FAILING_FILE_CLOSE");
  }
  FailingFile(const FailingFile&) = delete;
  FailingFile& operator=(const FailingFile&) = delete;
};
