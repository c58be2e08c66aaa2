// A write or close that fails (a full disk, a broken device) is an error status where it is
// made and is kept as the process's output failure, whoever made the call; an open that the
// system refuses keeps the system's reason. The failures are injected by the test program's
// failing_file_calls (tests/support), which makes the C library's write, pwrite and close
// fail for one named file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/output_failure.hpp"
#include "platform/units.hpp"

#include "../../support/failing_file.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

using recio::FileAccess;
using recio::FileForm;
using recio::FileStatus;
using recio::OpenOptions;

class OutputFailure : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  std::string file(const std::string& name) const { return folder_.file(name); }
  ScratchFolder folder_{"output_failure"};
};

const OpenOptions kDirect{.status = FileStatus::Replace, .form = FileForm::Unformatted,
                          .access = FileAccess::Direct, .recl_words = 2};

int write_words(int unit, int rec) {
  const int32_t words[2] = {rec, -rec};
  return recio::write_direct(unit, rec, std::span<const int32_t>(words));
}

// Line i of a long text: 99 characters and its line end.
std::string numbered_line(int i) {
  std::string line = "line " + std::to_string(i) + " ";
  line.resize(99, '.');
  return line;
}
std::string numbered_lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += numbered_line(i) + "\n";
  return text;
}
// The bytes of records 1 to n as write_words writes them.
std::string words_records(int n) {
  std::string bytes;
  for (int rec = 1; rec <= n; ++rec) {
    const int32_t words[2] = {rec, -rec};
    bytes.append(reinterpret_cast<const char*>(words), sizeof words);
  }
  return bytes;
}

struct FailureCase {
  const char* title;
  size_t bytes;     // what the file takes before its writes fail
  bool fail_close;
  OpenOptions open;
  // The calls on unit 20; returns the status of the call that must fail.
  std::function<int()> calls;
  int status;        // that call's status
  int error_number;  // the system's error number kept
  std::string kept; // the file's content afterwards
};

TEST_F(OutputFailure, AFailedWriteOrCloseIsTheCallsErrorAndTheProcesssOutputFailure) {
  const std::vector<FailureCase> cases = {
      {"a full disk shows at the flush of the buffered records", 0, false, {},
       [] {
         recio::write(20, "(A)", "first");
         return recio::flush_unit(20);
       },
       recio::kDiskFull, ENOSPC, ""},
      {"a full disk shows at the close", 4, false, {},
       [] {
         recio::write(20, "(A)", "first");
         recio::write(20, "(A)", "second");
         return recio::close_unit(20);
       },
       recio::kDiskFull, ENOSPC, "firs"},
      {"a record longer than the buffer goes straight to the file and fails there", 10, false, {},
       [] { return recio::write(20, "(A)", std::string(70000, 'L')); }, recio::kDiskFull, ENOSPC,
       "LLLLLLLLLL"},
      {"a close that fails after every record was written", 1000, true, {},
       [] {
         recio::write(20, "(A)", "all");
         return recio::close_unit(20);
       },
       recio::kWriteError, EIO, "all\n"},
      {"a rewind before reading back flushes and fails", 0, false, {},
       [] {
         recio::write(20, "(A)", "status");
         return recio::rewind_unit(20);
       },
       recio::kDiskFull, ENOSPC, ""},
      {"a direct-access record that cannot be written", 8, false, kDirect,
       [] {
         write_words(20, 1);
         return write_words(20, 2);
       },
       recio::kDiskFull, ENOSPC, std::string("\1\0\0\0\xff\xff\xff\xff", 8)},
      {"buffered direct-access records fail when they are written out", 0, false,
       OpenOptions{.status = FileStatus::Replace, .form = FileForm::Unformatted,
                   .access = FileAccess::Direct, .recl_words = 2, .buffered = true},
       [] {
         write_words(20, 1);
         return recio::close_unit(20);
       },
       recio::kDiskFull, ENOSPC, ""},
      {"a file written in growing blocks fails at the block that no longer fits", 300000, false,
       {},
       [] {
         for (int i = 0; i < 5000; ++i)
           if (const int s = recio::write_line(20, numbered_line(i)); s != recio::kOk) return s;
         return recio::close_unit(20);
       },
       recio::kDiskFull, ENOSPC, numbered_lines(5000).substr(0, 300000)},
      {"buffered direct-access records fail in a long run of records", 200000, false,
       OpenOptions{.status = FileStatus::Replace, .form = FileForm::Unformatted,
                   .access = FileAccess::Direct, .recl_words = 2, .buffered = true},
       [] {
         for (int rec = 1; rec <= 100000; ++rec)
           if (const int s = write_words(20, rec); s != recio::kOk) return s;
         return recio::close_unit(20);
       },
       recio::kDiskFull, ENOSPC, words_records(100000).substr(0, 200000)},
      {"every unit flushed at once", 0, false, {},
       [] {
         recio::write(20, "(A)", "x");
         return recio::flush_all_units();
       },
       recio::kDiskFull, ENOSPC, ""},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.title);
    recio::reset_units();
    const std::string name = "out" + std::to_string(&c - cases.data()) + ".txt";
    const std::string path = file(name);
    ASSERT_EQ(recio::open_unit(20, path, c.open), recio::kOk);
    {
      FailingFile failing(name, c.bytes, c.fail_close);
      EXPECT_EQ(c.calls(), c.status);
      recio::close_unit(20);
    }
    const auto failure = recio::first_output_failure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->name, path);
    EXPECT_EQ(failure->error_number, c.error_number);
    EXPECT_EQ(file_text(path), c.kept);
  }
}

TEST_F(OutputFailure, TheFirstFailureIsKeptAndGoodFilesAndTheScreenNoteNone) {
  const std::string good = file("good.txt");
  ASSERT_EQ(recio::open_unit(21, good), recio::kOk);
  recio::write(21, "(A)", "fine");
  recio::write(6, "(A)", "screen line");
  EXPECT_EQ(recio::close_unit(21), recio::kOk);
  EXPECT_FALSE(recio::first_output_failure().has_value());

  for (const char* name : {"first.txt", "second.txt"}) {
    FailingFile failing(name, 0, false);
    ASSERT_EQ(recio::open_unit(20, file(name)), recio::kOk);
    recio::write(20, "(A)", "x");
    EXPECT_EQ(recio::close_unit(20), recio::kDiskFull);
  }
  EXPECT_EQ(recio::first_output_failure()->name, file("first.txt"));
  EXPECT_EQ(recio::system_reason(recio::first_output_failure()->error_number),
            "No space left on device");
  recio::reset_units();
  EXPECT_FALSE(recio::first_output_failure().has_value());
}

TEST_F(OutputFailure, AnOpenTheSystemRefusesKeepsItsReasonForThatUnit) {
  std::filesystem::create_directory(file("folder"));
  const OpenOptions old{.status = FileStatus::Old, .action = recio::FileAction::Read};
  EXPECT_EQ(recio::open_unit(30, file("missing.txt"), old), recio::kFileNotFound);
  EXPECT_EQ(recio::open_failure_reason(30), "No such file or directory");
  EXPECT_EQ(recio::open_failure_reason(31), "");
  EXPECT_EQ(recio::open_unit(31, file("folder"), old), recio::kOpenFailure);
  EXPECT_EQ(recio::open_failure_reason(31), "Is a directory");
  EXPECT_EQ(recio::open_failure_reason(30), "");  // only the last failed open is kept
  // An open refused before the system is asked has no system reason; a good open clears it.
  EXPECT_EQ(recio::open_unit(31, file("x.dat"), OpenOptions{.form = FileForm::Unformatted}),
            recio::kOpenFailure);
  EXPECT_EQ(recio::open_failure_reason(31), "");
  EXPECT_EQ(recio::open_unit(31, file("folder"), old), recio::kOpenFailure);
  write_file(file("there.txt"), "x\n");
  EXPECT_EQ(recio::open_unit(31, file("there.txt"), old), recio::kOk);
  EXPECT_EQ(recio::open_failure_reason(31), "");
}

}  // namespace
