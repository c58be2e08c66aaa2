// Direct-access files written on our side are read by a gfortran program and the other way
// round: records of 4-byte little-endian words, no markers, short records padded with zeros.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Checks the direct-access file layout in both directions by letting one side write a file and the
// other read it in a shared scratch folder. The unit table is global, so it is reset around each
// test and no open unit carries over. Each test covers full records, short ones and a record that
// was never written.
class DirectVsGfortran : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
    recio::reset_units();
  }
  void TearDown() override { recio::reset_units(); }
  // Compiles and runs a Fortran program in the scratch folder; returns its output.
  std::string run_fortran(const std::string& source) {
    // A helper that returns a value cannot use ASSERT, so a failed run is recorded here and the
    // test goes on.
    const GfortranRun run = run_gfortran(folder_.path(), "prog", source);
    EXPECT_TRUE(run.ok) << run.failure << source;
    return run.output;
  }
  std::string path(const char* name) const { return folder_.file(name); }
  ScratchFolder folder_{"direct_diff"};
};

TEST_F(DirectVsGfortran, GfortranReadsOurRecords) {
  // The record length is given in 4-byte words, so 5 here matches recl=4*5 bytes in the Fortran
  // program.
  const recio::OpenOptions options{.status = recio::FileStatus::Replace,
                                   .form = recio::FileForm::Unformatted,
                                   .access = recio::FileAccess::Direct,
                                   .recl_words = 5};
  ASSERT_EQ(recio::open_unit(101, path("ours.db"), options), 0);
  // Values that expose a lossy transfer: a negative zero, the largest float, a subnormal and a
  // fraction with no exact binary form.
  const std::array<float, 5> reals = {1.5f, -0.0f, 3.4028235e38f, 1e-40f, 0.1f};
  const std::array<double, 2> doubles = {0.1, -1e300};
  const std::array<int32_t, 2> header = {5, 4};
  // Record 1 last, record 2 never written.
  ASSERT_EQ(recio::write_direct(101, 3, std::span<const float>(reals)), 0);
  // Two doubles fill four of the five words. The program reads the fifth as pad and must find 0.
  ASSERT_EQ(recio::write_direct(101, 4, std::span<const double>(doubles)), 0);
  ASSERT_EQ(recio::write_direct(101, 1, std::span<const int32_t>(header)), 0);
  // Closed before the program runs, so that it finds the complete file.
  ASSERT_EQ(recio::close_unit(101), 0);

  const std::string out = run_fortran(R"f(program readours
  implicit none
  integer(4) :: h(2), gap(5), pad
  real(4) :: r(5)
  real(8) :: d(2)
  integer(8) :: fsize
  open(10, file='ours.db', access='direct', form='unformatted', recl=4*5, status='old')
  inquire(file='ours.db', size=fsize)
  read(10, rec=1) h
  read(10, rec=2) gap
  read(10, rec=3) r
  read(10, rec=4) d, pad
  write(*, '(I0)') fsize
  write(*, '(2(1X,I0))') h
  write(*, '(5(1X,I0))') gap
  write(*, '(5(1X,Z8.8))') r
  write(*, '(2(1X,Z16.16),1X,I0)') d, pad
end program
)f");
  char expected_reals[64], expected_doubles[64];
  std::snprintf(expected_reals, sizeof expected_reals, " %08X %08X %08X %08X %08X",
                std::bit_cast<uint32_t>(reals[0]), std::bit_cast<uint32_t>(reals[1]),
                std::bit_cast<uint32_t>(reals[2]), std::bit_cast<uint32_t>(reals[3]),
                std::bit_cast<uint32_t>(reals[4]));
  std::snprintf(expected_doubles, sizeof expected_doubles, " %016llX %016llX",
                static_cast<unsigned long long>(std::bit_cast<uint64_t>(doubles[0])),
                static_cast<unsigned long long>(std::bit_cast<uint64_t>(doubles[1])));
  // The size is 4 records of 20 bytes, 80 in all, and the row of five zeros is the unwritten
  // record 2.
  EXPECT_EQ(out, std::string("80\n 5 4\n 0 0 0 0 0\n") + expected_reals + "\n" +
                     expected_doubles + " 0\n");
}

TEST_F(DirectVsGfortran, WeReadGfortranRecords) {
  run_fortran(R"f(program writetheirs
  implicit none
  open(10, file='theirs.dis', access='direct', form='unformatted', recl=4*3, status='replace')
  write(10, rec=2) 0.1d0, 2.5
  write(10, rec=4) -7_4, 1.0e-38
  write(10, rec=1) 3_4
  close(10)
end program
)f");
  // Record 4 is the highest written, and 4 records of 3 words make 48 bytes.
  ASSERT_EQ(fs::file_size(path("theirs.dis")), 48u);
  const recio::OpenOptions options{.status = recio::FileStatus::Old,
                                   .form = recio::FileForm::Unformatted,
                                   .access = recio::FileAccess::Direct,
                                   .recl_words = 3};
  ASSERT_EQ(recio::open_unit(110, path("theirs.dis"), options), 0);
  std::array<int32_t, 3> rec1{}, rec3{};
  ASSERT_EQ(recio::read_direct(110, 1, std::span<int32_t>(rec1)), 0);
  EXPECT_EQ(rec1, (std::array<int32_t, 3>{3, 0, 0}));
  // A DOUBLE takes two words.
  unsigned char raw[12];
  // This record mixes types, so it is read as raw bytes and taken apart by offset: the double at
  // 0, the float at 8.
  ASSERT_EQ(recio::read_direct_bytes(110, 2, raw, sizeof raw), 0);
  double d = 0;
  float f = 0;
  std::memcpy(&d, raw, 8);
  std::memcpy(&f, raw + 8, 4);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(f, 2.5f);
  // Record 3 was never written but lies before record 4, so it exists and reads as zeros.
  ASSERT_EQ(recio::read_direct(110, 3, std::span<int32_t>(rec3)), 0);
  EXPECT_EQ(rec3, (std::array<int32_t, 3>{0, 0, 0}));
  int32_t first = 0;
  float second = 0;
  // Asks for 8 of the record's 12 bytes; a read shorter than the record succeeds.
  ASSERT_EQ(recio::read_direct_bytes(110, 4, raw, 8), 0);
  std::memcpy(&first, raw, 4);
  std::memcpy(&second, raw + 4, 4);
  EXPECT_EQ(first, -7);
  EXPECT_EQ(second, 1.0e-38f);
  // Record 5 lies past the end of the file, so unlike the gap at record 3 it is an error.
  EXPECT_EQ(recio::read_direct(110, 5, std::span<int32_t>(rec3)), recio::kNonExistentRecord);
}

}  // namespace
