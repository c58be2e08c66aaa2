// Files written through the unit table reach the disk on every way out of the process, and
// one free-format read takes values from as many records as it needs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;

class UnitFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quelta_units_exit_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    recio::reset_units();
  }
  void TearDown() override {
    recio::reset_units();
    fs::remove_all(dir_);
  }
  std::string file(const char* name) const { return (dir_ / name).string(); }
  static std::string content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path dir_;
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
  EXPECT_EQ(content(path), "first\nsecond\n");
}

TEST_F(UnitFiles, TerminateFlushesAndClosesFiles) {
  const std::string path = file("terminate.log");
  EXPECT_DEATH(
      {
        write_two_records(path);
        std::terminate();
      },
      "");
  EXPECT_EQ(content(path), "first\nsecond\n");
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
  EXPECT_EQ(content(path), "first\nsecond\n");
}

TEST_F(UnitFiles, UnknownOpenTruncatesOnlyAtTheFirstWriteAfterExit) {
  const std::string path = file("unknown.txt");
  put(path, "1\n2\n3\n");
  EXPECT_EXIT(
      {
        recio::open_unit(94, path);
        recio::write(94, "(A)", "x");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(content(path), "x\n");
}

TEST_F(UnitFiles, FreeReadContinuesOverRecords) {
  const std::string path = file("curves.dat");
  // The comma opening record 3 ends the value of record 2; the comma opening a new read is
  // a null value.
  put(path, "id line\n 1.5 2.5\n3\n,4 5\n,7 8\nnext\n");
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
  put(path, "1 / 9\n2\nx 3\n4\n");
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

}  // namespace
