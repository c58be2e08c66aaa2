// Program identity texts, release date, title banner and run date and time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/title_banner.hpp"
#include "include/program_identity.hpp"
#include "main/run_clock.hpp"
#include "platform/units.hpp"

namespace {

// A scratch file of this process, so that test programs run side by side do not share it.
std::filesystem::path scratch_path(const std::string& stem, const std::string& ending) {
  return std::filesystem::temp_directory_path() /
         (stem + "_" + std::to_string(::getpid()) + ending);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string release_date() {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  return release;
}

void replace(std::string& text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
}

TEST(ProgramIdentity, TextsAreCutOrPaddedToTheCallersLength) {
  std::string name(6, '#'), title(50, '#'), version(10, '#'), update(10, '#'), notes(3, '#'),
      release(11, '#');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  EXPECT_EQ(name, "QUELTA");
  EXPECT_EQ(title, "Analysis of Vererul Cross Sections                ");
  EXPECT_EQ(version, "4.0-02    ");
  EXPECT_EQ(update, std::string(10, ' '));
  EXPECT_EQ(notes, "   ");
  std::string short_name(4, ' ');
  GET_PROGRAM_IDENTITY(short_name, title, version, update, notes, release);
  EXPECT_EQ(short_name, "QUEL");
}

TEST(ProgramIdentity, ReleaseDateFromTheBuildDate) {
  EXPECT_EQ(release_date_of_build_date("Jan 05 2024"), "05-JAN-2024");
  EXPECT_EQ(release_date_of_build_date("Jan  5 2024"), "05-JAN-2024");
  EXPECT_EQ(release_date_of_build_date("Mar 09 2023"), "09-MAR-2023");
  EXPECT_EQ(release_date_of_build_date("Dec 31 1999"), "31-DEC-1999");
  // The built program's date has the same shape.
  const std::string date = release_date();
  ASSERT_EQ(date.size(), 11u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[6], '-');
}

TEST(ProgramIdentity, BuildDateHonoursSourceDateEpoch) {
  const auto header = scratch_path("quelta_build_date_test", ".hpp");
  std::filesystem::remove(header);
  const std::string command = "SOURCE_DATE_EPOCH=1704412800 cmake -DOUTPUT=" + header.string() +
                              " -P " QUELTA_SOURCE_DIR "/tools/build_date.cmake";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(read_file(header).find("#define QUELTA_BUILD_DATE \"Jan 05 2024\""), std::string::npos);
  std::filesystem::remove(header);
}

TEST(TitleBanner, FifteenRecordsAsTheFortranLayoutWritesThem) {
  const auto path = scratch_path("quelta_title_banner_test", ".txt");
  ASSERT_EQ(recio::open_unit(41, path.string()), 0);
  TITLE_BANNER(41, "2024.01.05", "12:34:56");
  TITLE_BANNER(41, "2024.01.05", "12:34:56");
  recio::close_unit(41);
  // Expected: written by gfortran from the same edit lists (oracle_texts.f90).
  std::string banner = read_file(QUELTA_TEST_DATA_DIR "/title_banner.txt");
  replace(banner, "DD-MMM-YYYY", release_date());
  replace(banner, "YYYY.MM.DD HH:MM:SS", "2024.01.05 12:34:56");
  EXPECT_EQ(read_file(path), banner + banner);
  std::filesystem::remove(path);
}

TEST(TitleBanner, WriteBannerTakesTheRunDateAndTimeOfTheIdentity) {
  const auto path = scratch_path("quelta_write_banner_test", ".txt");
  PROGRAM_IDENTITY.RUN_DATE = "2023.03.09";
  PROGRAM_IDENTITY.RUN_TIME = "08:07:06";
  ASSERT_EQ(recio::open_unit(42, path.string()), 0);
  WRITE_BANNER(42);
  recio::close_unit(42);
  RESET_PROGRAM_IDENTITY();
  const std::string text = read_file(path);
  EXPECT_NE(text.find("\n  Run date and time    : 2023.03.09 08:07:06\n\n"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(RunClock, RunDateAndTimeFromTheClockTexts) {
  std::string date, time;
  run_date_and_time("20240105", "093007.125", date, time);
  EXPECT_EQ(date, "2024.01.05");
  EXPECT_EQ(time, "09:30:07");
  std::string yyyymmdd, hhmmss;
  clock_texts(yyyymmdd, hhmmss);
  EXPECT_EQ(yyyymmdd.size(), 8u);
  EXPECT_EQ(hhmmss.size(), 10u);
  EXPECT_EQ(hhmmss[6], '.');
}

}  // namespace
