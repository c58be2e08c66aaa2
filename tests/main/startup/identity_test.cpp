// Program identity texts, release date, title banner and run date and time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/title_banner.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/sys/system_services.hpp"
#include "main/run_clock.hpp"
#include "main/runtime_statistics.hpp"
#include "platform/units.hpp"

#include "../../support/fake_system_services.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

// The texts by which a run identifies itself are checked here: identity texts of fixed length, the
// release date, the title banner and the run's date and time. Banners are written to a captured
// unit and compared with text, after release_date and replace have filled the placeholders of the
// stored one. PROGRAM_IDENTITY and the system services are shared by the whole process, so a test
// that sets them resets them before its last checks.
std::string release_date() {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  return release;
}

// Changes the first occurrence only. The text must contain it: otherwise find gives npos and
// std::string::replace throws.
void replace(std::string& text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
}

// The size of each string on entry is the length to fill, as with a Fortran character argument.
// The # fill shows that blanks are really written up to the end: a name of 6 gives QUELTA, one of
// 4 gives QUEL.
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

// The day may come with a leading zero or, as in the compiler's __DATE__, with a leading blank;
// both must give two digits.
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
  const ScratchFolder folder("build_date");
  const std::string header = folder.file("build_date.hpp");
  // 1704412800 is 2024-01-05 00:00:00 UTC, so a conversion to a local time west of Greenwich would
  // show up as Jan 04. Written before the command, the variable holds for that command alone.
  const std::string command = "SOURCE_DATE_EPOCH=1704412800 cmake -DOUTPUT=" + header +
                              " -P " QUELTA_SOURCE_DIR "/tools/build_date.cmake";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(file_text(header).find("#define QUELTA_BUILD_DATE \"Jan 05 2024\""), std::string::npos);
}

TEST(TitleBanner, FifteenRecordsAsTheFortranLayoutWritesThem) {
  UnitCapture out(41);
  ASSERT_EQ(out.open_status(), 0);
  TITLE_BANNER(41, "2024.01.05", "12:34:56");
  // The second call must give the same text again, so nothing left over from the first banner may
  // alter it.
  TITLE_BANNER(41, "2024.01.05", "12:34:56");
  out.close();
  // Expected: written by gfortran from the same edit lists (oracle_texts.f90).
  std::string banner = file_text(QUELTA_TEST_DATA_DIR "/title_banner.txt");
  // Each placeholder is as long as the text that replaces it (11 and 19 characters), which keeps
  // the columns of the stored banner.
  replace(banner, "DD-MMM-YYYY", release_date());
  replace(banner, "YYYY.MM.DD HH:MM:SS", "2024.01.05 12:34:56");
  EXPECT_EQ(out.text(), banner + banner);
}

TEST(TitleBanner, WriteBannerTakesTheRunDateAndTimeOfTheIdentity) {
  PROGRAM_IDENTITY.RUN_DATE = "2023.03.09";
  PROGRAM_IDENTITY.RUN_TIME = "08:07:06";
  UnitCapture out(42);
  ASSERT_EQ(out.open_status(), 0);
  WRITE_BANNER(42);
  out.close();
  RESET_PROGRAM_IDENTITY();
  const std::string text = out.text();
  EXPECT_NE(text.find("\n  Run date and time    : 2023.03.09 08:07:06\n\n"), std::string::npos);
}

TEST(RunClock, RunDateAndTimeFromTheClockTexts) {
  std::string date, time;
  // The time text is hhmmss.sss; its thousandths are dropped, not rounded into the seconds.
  run_date_and_time("20240105", "093007.125", date, time);
  EXPECT_EQ(date, "2024.01.05");
  EXPECT_EQ(time, "09:30:07");
  std::string yyyymmdd, hhmmss;
  clock_texts(yyyymmdd, hhmmss);
  EXPECT_EQ(yyyymmdd.size(), 8u);
  EXPECT_EQ(hhmmss.size(), 10u);
  // The real clock gives a different value on each run, so only the shape can be checked: ten
  // characters with the point at index 6.
  EXPECT_EQ(hhmmss[6], '.');
}

TEST(RunClock, TheClockAndTheProcessorTimeComeFromTheSystemServices) {
  FakeSystemServices fake;
  fake.date = "20261231";
  fake.time = "235959.875";
  fake.cpu = 2.5;
  sys::use_services(&fake);
  std::string yyyymmdd, hhmmss;
  clock_texts(yyyymmdd, hhmmss);
  const RunClockReading reading = READ_RUN_CLOCK();
  // The services hold a pointer to the local fake, so it has to be taken out before the fake goes
  // out of scope.
  sys::use_services(nullptr);
  EXPECT_EQ(yyyymmdd, "20261231");
  EXPECT_EQ(hhmmss, "235959.875");
  EXPECT_EQ(reading.time_of_day, "235959.875");
  // 2.5 is exact in single precision, so the narrowing to float allows an exact comparison.
  EXPECT_EQ(reading.cpu_seconds, 2.5f);
}

}  // namespace
