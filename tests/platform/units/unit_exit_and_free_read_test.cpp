// Files written through the unit table reach the disk on every way out of the process, and
// one free-format read takes values from as many records as it needs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/held_outputs.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/work_bound.hpp"

namespace {

namespace fs = std::filesystem;

class UnitFiles : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  std::string file(const char* name) const { return folder_.file(name); }
  ScratchFolder folder_{"units_exit"};
};

[[noreturn]] void throw_escaping() { throw std::runtime_error("escaped"); }

void write_two_records(const std::string& path) {
  recio::open_unit(16, path);
  recio::write(16, "(A)", "first");
  recio::write_no_advance(16, "(A)", "second");
}

TEST_F(UnitFiles, ExitFromAnywhereFlushesAndClosesFiles) {
  const std::string path = file("exit.log");
  EXPECT_EXIT(
      {
        write_two_records(path);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(file_text(path), "first\nsecond\n");
}

TEST_F(UnitFiles, TerminateFlushesAndClosesFiles) {
  const std::string path = file("terminate.log");
  EXPECT_DEATH(
      {
        write_two_records(path);
        std::terminate();
      },
      "");
  EXPECT_EQ(file_text(path), "first\nsecond\n");
}

// A process that ends in std::terminate while its files are held (before the run's release)
// leaves them unwritten: the earlier file of the record stays, with no draft or backup beside
// it, rather than a record of the run without its end, which a later run would take for whole.
TEST_F(UnitFiles, TerminateLeavesHeldFilesUnwritten) {
  const std::string record = file("record.log");
  write_file(record, "the earlier record\n");
  EXPECT_DEATH(
      {
        recio::hold_outputs([](const std::string&) { return false; }, {record});
        recio::open_unit(16, record, {.status = recio::FileStatus::Replace});
        recio::write(16, "(A)", "this run's start");
        std::terminate();
      },
      "");
  EXPECT_EQ(file_text(record), "the earlier record\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator{}), 1);
}

TEST_F(UnitFiles, UncaughtExceptionFlushesAndClosesFiles) {
  const std::string path = file("throw.log");
  EXPECT_DEATH(
      {
        write_two_records(path);
        // Thrown through a noexcept frame, so it ends in std::terminate at once.
        []() noexcept { throw_escaping(); }();
      },
      "");
  EXPECT_EQ(file_text(path), "first\nsecond\n");
}

TEST_F(UnitFiles, UnknownOpenEmptiesTheFileBeforeAnyRecordReachesIt) {
  const std::string path = file("unknown.txt");
  write_file(path, "1\n2\n3\n");
  EXPECT_EXIT(
      {
        recio::open_unit(94, path);
        recio::write(94, "(A)", "x");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(file_text(path), "x\n");
  // A process that ends without any flush (a kill) leaves none of the earlier content.
  write_file(path, "1\n2\n3\n");
  EXPECT_EXIT(
      {
        recio::open_unit(94, path);
        recio::write(94, "(A)", "x");
        ::_exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(file_text(path), "");
}

TEST_F(UnitFiles, FreeReadContinuesOverRecords) {
  const std::string path = file("curves.dat");
  // The comma opening record 3 ends the value of record 2; the comma opening a new read is
  // a null value.
  write_file(path, "id line\n 1.5 2.5\n3\n,4 5\n,7 8\nnext\n");
  ASSERT_EQ(recio::open_unit(99, path, {.status = recio::FileStatus::Old}), 0);
  std::string line;
  ASSERT_EQ(recio::read_record(99, line), 0);
  double v[5] = {-9, -9, -9, -9, -9};
  EXPECT_EQ(recio::read_free(99, std::span<double>(v)), 0);
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], 2.5);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_EQ(v[3], 4.0);
  EXPECT_EQ(v[4], 5.0);
  // The file stands at the record after the last one used.
  double w[3] = {-9, -9, -9};
  EXPECT_EQ(recio::read_free(99, std::span<double>(w)), 0);
  EXPECT_EQ(w[0], -9.0);  // null
  EXPECT_EQ(w[1], 7.0);
  EXPECT_EQ(w[2], 8.0);
  ASSERT_EQ(recio::read_record(99, line), 0);
  EXPECT_EQ(line, "next");
}

TEST_F(UnitFiles, FreeReadEndsAtSlashEndOfFileOrBadValue) {
  const std::string path = file("values.dat");
  write_file(path, "1 / 9\n2\nx 3\n4\n");
  ASSERT_EQ(recio::open_unit(99, path, {.status = recio::FileStatus::Old}), 0);
  int32_t a = 0, b = 0;
  EXPECT_EQ(recio::read_free(99, a, b), 0);  // slash: b keeps its value
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(recio::read_free(99, a, b), recio::kListSyntax);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0);
  int32_t c[3] = {0, 0, 0};
  EXPECT_EQ(recio::read_free(99, std::span<int32_t>(c)), recio::kEnd);
  EXPECT_EQ(c[0], 4);
}

TEST_F(UnitFiles, WritingToAnUnconnectedOrNegativeUnitFails) {
  EXPECT_EQ(recio::write(77, "(A)", "x"), recio::kNoSuchUnit);
  EXPECT_EQ(recio::open_unit(-1, file("neg")), recio::kInvalidUnit);
  std::string line = "x";
  EXPECT_EQ(recio::read_record(77, line), recio::kNoSuchUnit);
  EXPECT_FALSE(recio::unit_is_open(77));
}

TEST_F(UnitFiles, FileIsOpenComparesNamesAsTheOsSeesThem) {
  const std::string path = file("named.txt");
  ASSERT_EQ(recio::open_unit(12, path + "   "), 0);
  EXPECT_TRUE(recio::file_is_open(path));
  EXPECT_EQ(recio::unit_file_name(12), path + "   ");
  recio::close_unit(12);
  EXPECT_FALSE(recio::file_is_open(path));
}

#if !defined(__SANITIZE_ADDRESS__)
// Reads from a record file opened with a record length of about 1.7e9 words (what a text
// file taken for a record file gives) under an address-space limit of 1 GB; exits 0 when
// every read reports a record that does not exist.
[[noreturn]] void read_with_huge_record_length(const std::string& path) {
  const rlimit limit{1UL << 30, 1UL << 30};
  ::setrlimit(RLIMIT_AS, &limit);
  recio::OpenOptions o{.status = recio::FileStatus::Old, .form = recio::FileForm::Unformatted,
                       .access = recio::FileAccess::Direct, .recl_words = 1684234849};
  if (recio::open_unit(81, path, o) != 0) std::_Exit(10);
  int32_t word = -1;
  // Record 1 and 2, and a record number whose byte offset passes the largest file offset.
  for (const int rec : {1, 2, 2000000000}) {
    if (recio::read_direct(81, rec, std::span<int32_t>(&word, 1)) != recio::kNonExistentRecord) std::_Exit(11);
  }
  recio::close_unit(81);
  std::_Exit(0);
}
#endif

// A record length from a wrong file must cost no memory of the record's size.
TEST_F(UnitFiles, HugeRecordLengthNeedsNoRecordSizedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit does not fit the address sanitizer";
#else
  const std::string path = file("text_as_records.dat");
  write_file(path, "abcdefgh\n");
  EXPECT_EXIT(read_with_huge_record_length(path), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(file_text(path), "abcdefgh\n");
#endif
}

// Reads take only the words asked for; a short write pads the rest of its record with zeros,
// also over a record written earlier with more words.
TEST_F(UnitFiles, DirectShortWritePadsOverOldContent) {
  const std::string path = file("pad.dat");
  recio::OpenOptions o{.status = recio::FileStatus::Replace, .form = recio::FileForm::Unformatted,
                       .access = recio::FileAccess::Direct, .recl_words = 20000};
  ASSERT_EQ(recio::open_unit(81, path, o), 0);
  std::vector<int32_t> full(20000, 7);
  ASSERT_EQ(recio::write_direct(81, 1, std::span<const int32_t>(full)), 0);
  ASSERT_EQ(recio::write_direct(81, 2, std::span<const int32_t>(full)), 0);
  const int32_t two[2] = {1, 2};
  ASSERT_EQ(recio::write_direct(81, 1, std::span<const int32_t>(two, 2)), 0);
  std::vector<int32_t> back(20000, -1);
  ASSERT_EQ(recio::read_direct(81, 1, std::span<int32_t>(back)), 0);
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[1], 2);
  EXPECT_EQ(std::count(back.begin() + 2, back.end(), 0), 19998);
  ASSERT_EQ(recio::read_direct(81, 2, std::span<int32_t>(back.data(), 3)), 0);
  EXPECT_EQ(back[2], 7);
  recio::close_unit(81);
  EXPECT_EQ(fs::file_size(path), 2u * 4 * 20000);
}

// Ends the process with status 15 once the thread has slept in a wait, without work, at fifty
// checks in a row (a read that waits for more than the pipe holds), or worked ten seconds.
void end_when_asleep(pthread_t thread) {
  const pid_t tid = ::gettid();
  clockid_t clock{};
  if (::pthread_getcpuclockid(thread, &clock) != 0) std::_Exit(16);
  std::thread([tid, clock] {
    work_bound::Bound bound(10.0, 50);
    while (!bound.passed(work_bound::thread_seconds(clock), work_bound::thread_asleep(tid)))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::_Exit(15);
  }).detach();
}

// A line ended by a CR from a pipe whose writer waits (a launcher answering the prompt):
// the record comes back at once, without waiting for a possible LF.
[[noreturn]] void read_cr_line_from_waiting_pipe(const std::string& fifo) {
  end_when_asleep(::pthread_self());
  const int writer = ::open(fifo.c_str(), O_RDWR);  // kept open: the pipe never ends
  if (writer < 0 || ::write(writer, "name\r", 5) != 5) std::_Exit(10);
  if (recio::open_unit(5, fifo, {.status = recio::FileStatus::Old, .action = recio::FileAction::Read}) != 0) {
    std::_Exit(11);
  }
  std::string line;
  if (recio::read_record(5, line) != 0 || line != "name") std::_Exit(12);
  if (::write(writer, "\nnext\n", 6) != 6) std::_Exit(13);
  if (recio::read_record(5, line) != 0 || line != "next") std::_Exit(14);
  std::_Exit(0);
}

TEST_F(UnitFiles, LineEndedByCrNeedsNoFurtherInput) {
  const std::string fifo = file("answer.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EXIT(read_cr_line_from_waiting_pipe(fifo), ::testing::ExitedWithCode(0), "");
}

}  // namespace
