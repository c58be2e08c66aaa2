// External free-format reads that run over several records, compared with gfortran: the
// same file is read by a sequence of reads of n DOUBLE values each, and the status class and
// the bit patterns of the values must agree after every read.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

// The file's records (lone CRs end records too), then the number of values each read asks for.
const char* const kFile =
    " 1.5 2.5\n3\n,4 5\n,7 8\n1,\n,2 3\n1 2,\n\n3\n1 /\n9 9\n5 6\n 4*\n8\n"
    "1 x\n2 3 4\n\t1.25d0,\t2*6\n  , ,\n1e300 -0 7\n4\r5 6\r\n\r9\r\n1 2";
// The last read meets the end of the file (gfortran gives an error on any read after that).
const std::vector<int> kReads = {5, 3, 3, 3, 3, 3, 3, 2, 2, 3, 3, 2, 3, 2};

std::string bits(double v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, " %016llX",
                static_cast<unsigned long long>(std::bit_cast<uint64_t>(v)));
  return buf;
}

TEST(FreeReadVsGfortran, ReadsOverRecordsAgree) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  const ScratchFolder folder("free_diff");
  write_file(folder.path() / "values.dat", kFile);

  std::ostringstream f;
  f << "program free_reads\n  implicit none\n  real(8) :: v(10)\n  integer :: ios, k, cls\n"
       "  open(10, file='values.dat', status='old', action='read')\n";
  for (const int n : kReads) {
    f << "  v = -9d0\n  read(10, *, iostat=ios) v(1:" << n << ")\n"
      << "  cls = 0\n  if (ios < 0) cls = -1\n  if (ios > 0) cls = 1\n"
      << "  write(*, '(I0)', advance='no') cls\n"
      << "  do k = 1, " << n << "\n    write(*, '(1X,Z16.16)', advance='no') transfer(v(k), 0_8)\n"
      << "  end do\n  write(*, '(A)') ''\n";
  }
  f << "end program\n";
  const GfortranRun run = run_gfortran(folder.path(), "free_reads", f.str());
  ASSERT_TRUE(run.ok) << run.failure;

  recio::reset_units();
  ASSERT_EQ(recio::open_unit(99, folder.file("values.dat"), {.status = recio::FileStatus::Old}), 0);
  std::istringstream theirs(run.output);
  std::string expected;
  int index = 0;
  for (const int n : kReads) {
    ++index;
    std::vector<double> v(n, -9.0);
    const int status = recio::read_free(99, std::span<double>(v));
    std::string mine = std::to_string(status == 0 ? 0 : status == recio::kEnd ? -1 : 1);
    for (const double x : v) mine += bits(x);
    ASSERT_TRUE(std::getline(theirs, expected));
    EXPECT_EQ(mine, expected) << "read " << index;
  }
  recio::reset_units();
}

}  // namespace
