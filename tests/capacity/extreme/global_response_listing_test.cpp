// The capacity checks' block "Global response statistics" as gfortran writes the same lines.
#include <gtest/gtest.h>

#include <string>

#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"
#include "capacity/extreme/global_response_listing.hpp"

namespace {

TEST(GlobalResponseListing, StatisticsBlockAsGfortranWritesIt) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // Two steps per series: tension 1 and 3 (mean 2, standard deviation sqrt(2)), a constant
  // y-curvature, a small z-curvature.
  const float tension[] = {1.0f, 3.0f}, ycurv[] = {-0.5f, -0.5f}, zcurv[] = {0.001f, 0.003f};
  constexpr int kUnit = 77;
  // The capture must have the unit open before the block is printed to it, and it is closed before
  // its text is compared.
  UnitCapture out(kUnit);
  ASSERT_EQ(out.open_status(), 0);
  PRINT_GLOBAL_RESPONSE_STATISTICS(tension, ycurv, zcurv, 2, kUnit);
  out.close();
  // The program is handed figures worked out by hand, so the comparison checks the statistics as
  // well as the layout. The standard deviation divides by n - 1: tensions 1 and 3 lie 1 off the
  // mean 2, giving sqrt((1 + 1) / 1) = sqrt(2), where a division by n would give 1. The
  // z-curvature likewise gives sqrt(2 * 0.001^2) = sqrt(2.0e-6).
  const std::string source = R"f(program block
  implicit none
  write(*, '(/,/,5X,A,/,5X,A)') 'Global response statistics', repeat('-', 26)
  call four('Axial force :', 2.0, sqrt(2.0), 1.0, 3.0)
  call four('Y-curvature :', -0.5, 0.0, -0.5, -0.5)
  call four('Z-curvature :', 0.002, sqrt(2.0e-6), 0.001, 0.003)
contains
  subroutine four(label, mean, sd, xmin, xmax)
    character(*) :: label
    real :: mean, sd, xmin, xmax
    write(*, '(/,5X,A,/)') label
    write(*, '(5X,A,G12.6,/,5X,A,G12.6,/,5X,A,G12.6,/,5X,A,G12.6)') &
      'Mean value....................: ', mean, 'Standard deviation............: ', sd, &
      'Min value.....................: ', xmin, 'Max value.....................: ', xmax
  end subroutine
end program
)f";
  ScratchFolder folder("capacity_statistics_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "block", source);
  ASSERT_TRUE(run.ok) << run.failure;
  EXPECT_EQ(out.text(), run.output);
}

}  // namespace
