// The hot-spot plots of the short-term helix fatigue analysis: the blocks of one hot-spot
// against gfortran's list-directed rendering of the same records, and which requests give
// which files in a whole analysis.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/series_store_reading.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/short_term/short_term_exports.hpp"
#include "short_term_fixture.hpp"

namespace {

// The twelve blocks written with list-directed output, for 3 steps and for none.
const char* const kPlotOracle = R"f90(
module blocks_mod
contains
  subroutine blocks(u, nt, time, cy, cz, sa, sab, slb, sf, tcurv, tcaxis, hpos, ihot)
    integer, intent(in) :: u, nt, ihot
    real, intent(in) :: time(nt), cy(nt), cz(nt), sa(nt), sab(nt), slb(nt), sf(nt), hpos
    double precision, intent(in) :: tcurv(nt), tcaxis(nt)
    real :: curv(nt), axis(nt), total(nt), deg
    integer :: i
    deg = hpos * 57.29578
    do i = 1, nt
      curv(i) = real(tcurv(i))
      axis(i) = real(tcaxis(i) * 57.29577791868205d0)
      total(i) = ((sa(i) + sab(i)) + slb(i)) + sf(i)
    end do
    write(u,*) ' *.'
    write(u,*) '3 3 7'
    call curve(u, nt, time, sa)
    call curve(u, nt, time, sab)
    call curve(u, nt, time, sa + sab)
    write(u,*) ' *.'
    write(u,*) 'Time '
    write(u,*) 'Axi-symmetric stress'
    write(u,*) ' *.'
    write(u,*) ' Axial stress *.'
    write(u,*) ' bending stress *.'
    write(u,*) ' total stress *.'
    call one(u, 'Y-curvature *.', nt, time, cy, 'Time ', 'Y-curvature *.')
    call one(u, 'Z-curvature *.', nt, time, cz, 'Time ', 'Z-curvature *.')
    call one(u, 'Y/Z-curvature *.', nt, cy, cz, 'Y-curvature *.', 'Z-curvature *.')
    write(u,*) 'curvature *.'
    write(u,*) '1 1 3'
    call curve(u, nt, time, curv)
    write(u,*) 'Helix position :', deg, 'ihot=', ihot, ' *.'
    write(u,*) 'Time '
    write(u,*) 'Curvature *.'
    write(u,*) '*.'
    write(u,*) '3 3 7'
    call curve(u, nt, time, cy)
    call curve(u, nt, time, cz)
    call curve(u, nt, time, curv)
    write(u,*) 'Helix position :', deg, 'ihot=', ihot, ' *.'
    write(u,*) 'Time '
    write(u,*) 'Curvature *.'
    write(u,*) ' *.'
    write(u,*) 'Cy *.'
    write(u,*) 'Cz *.'
    write(u,*) 'Rcurv *.'
    write(u,*) 'curvature axis *.'
    write(u,*) '1 1 3'
    call curve(u, nt, time, axis)
    write(u,*) 'Helix position :', deg, 'ihot=', ihot, ' *.'
    write(u,*) 'Time '
    write(u,*) 'Curvature axis (deg) *.'
    call stress(time, sf, 'Time ', 'SF - Friction stress')
    call stress(curv, sf, 'Curvature ', 'SF - Friction stress')
    call stress(time, slb, 'Time ', 'SB2 - Local Bending stress')
    call stress(time, total, 'Time ', 'Total helix stress')
    call stress(curv, total, 'Curvature ', 'Total helix stress')
  contains
    subroutine stress(x, y, xl, yl)
      real, intent(in) :: x(nt), y(nt)
      character(*), intent(in) :: xl, yl
      write(u,*) deg, ' *.'
      write(u,*) '1 1 3'
      call curve(u, nt, x, y)
      write(u,*) 'Helix position :', deg, 'ihot=', ihot, ' *.'
      write(u,*) xl
      write(u,*) yl
    end subroutine
  end subroutine
  subroutine curve(u, nt, x, y)
    integer, intent(in) :: u, nt
    real, intent(in) :: x(nt), y(nt)
    write(u,*) nt
    write(u,*) x
    write(u,*) y
  end subroutine
  subroutine one(u, title, nt, x, y, xl, yl)
    integer, intent(in) :: u, nt
    character(*), intent(in) :: title, xl, yl
    real, intent(in) :: x(nt), y(nt)
    write(u,*) title
    write(u,*) '1 1 3'
    call curve(u, nt, x, y)
    write(u,*) ' *.'
    write(u,*) xl
    write(u,*) yl
  end subroutine
end module

program plot
  use blocks_mod
  implicit none
  real :: time(3) = [0.0, 0.5, 1.0], cy(3) = [1.5e-3, -2.0e-3, 0.0], cz(3) = [2.5e-4, 1.0e-3, -3.0e-3]
  real :: sa(3) = [12.5, 13.25, 11.0], sab(3) = [-0.75, 0.5, 2.0e-2]
  real :: slb(3) = [33.3, -41.7, 0.125], sf(3) = [1.0e-7, -2.5, 7.0]
  double precision :: tcurv(3) = [1.52069d-3, -2.236068d-3, -3.0d-3]
  double precision :: tcaxis(3) = [0.16514867741462683d0, -0.4636476090008061d0, 1.5707963267948966d0]
  open(10, file='oracle3.plo', status='replace')
  call blocks(10, 3, time, cy, cz, sa, sab, slb, sf, tcurv, tcaxis, -0.5, 2)
  close(10)
  open(10, file='oracle0.plo', status='replace')
  call blocks(10, 0, time, cy, cz, sa, sab, slb, sf, tcurv, tcaxis, 1.25, 7)
  close(10)
end program
)f90";

using PlotLayoutTest = FatigueTest;

// The same two sets of input are written twice, once by the Fortran program above and once by
// ST_FPROS_PLOT, and the files are compared line by line. A change of inputs, block order or texts
// must therefore be made on both sides together.
TEST_F(PlotLayoutTest, TheBlocksOfAHotspotAreWrittenAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  // The program is run in the test's working folder, so oracle3.plo and oracle0.plo can later be
  // opened by their bare names.
  const GfortranRun oracle = run_gfortran(std::filesystem::current_path(), "plot", kPlotOracle);
  ASSERT_TRUE(oracle.ok) << oracle.failure;

  // These arrays repeat the literals of the Fortran program. The second step has a negative
  // Y-curvature and the third has none, which exercises both the sign of the resulting curvature
  // and an axis at 90 degrees.
  const float time[] = {0.0f, 0.5f, 1.0f}, cy[] = {1.5e-3f, -2.0e-3f, 0.0f},
              cz[] = {2.5e-4f, 1.0e-3f, -3.0e-3f};
  // The total stress is not an input: the blocks sum the four parts step by step in single
  // precision. At the second step that is 13.25 + 0.5 - 41.7 - 2.5 = -30.45.
  const float sa[] = {12.5f, 13.25f, 11.0f}, sab[] = {-0.75f, 0.5f, 2.0e-2f};
  const float slb[] = {33.3f, -41.7f, 0.125f}, sf[] = {1.0e-7f, -2.5f, 7.0f};
  // The size follows from the two curvatures and takes the sign of the Y-component: the second
  // step gives -sqrt(2.0e-3^2 + 1.0e-3^2) = -2.236068e-3.
  const double tcurv[] = {1.52069e-3, -2.236068e-3, -3.0e-3};
  // The axis is in radians here and in degrees in the file. The second value is atan(1.0e-3 /
  // -2.0e-3) = -0.46365, which is plotted as about -26.565.
  const double tcaxis[] = {0.16514867741462683, -0.4636476090008061, 1.5707963267948966};
  // The resulting curvature and its axis are not arguments of ST_FPROS_PLOT. They reach it through
  // HELIX_TS_STRESS, so the arrays must be allocated and filled before the call. Both cases share
  // them, and nt decides how many steps are used.
  HelixTsStressAllocation ts(3);
  for (int k = 0; k < 3; ++k) {
    HELIX_TS_STRESS.TCURV.data()[k] = tcurv[k];
    HELIX_TS_STRESS.TCAXIS.data()[k] = tcaxis[k];
  }
  const struct {
    int nt;
    // In radians: -0.5 is written as about -28.648 degrees and 1.25 as about 71.620.
    float hpos;  // a negative angle gives negative degrees
    int ihot;
    const char* ours;
    const char* theirs;
  } cases[] = {{3, -0.5f, 2, "ours3.plo", "oracle3.plo"}, {0, 1.25f, 7, "ours0.plo", "oracle0.plo"}};
  for (const auto& c : cases) {
    ASSERT_EQ(recio::open_unit(94, c.ours, {.status = recio::FileStatus::Replace}), 0);
    // The start value 99 is neither success nor failure, so a routine that leaves the status
    // untouched fails the check.
    int status = 99;
    ST_FPROS_PLOT(c.nt, time, 94, 1, c.ihot, c.hpos, 1, cy, cz, sa, sab, slb, sf, status);
    EXPECT_EQ(status, 0);
    // The unit is closed before the file is read back, so that everything written is in the file.
    recio::close_unit(94);
    const std::vector<std::string> ours = file_lines(c.ours);
    // Ten blocks have 8 lines and the two with three curves have 18, so 10 * 8 + 2 * 18 = 116. The
    // number does not depend on nt: each array takes one line, and with no steps that line is
    // still written, but empty.
    EXPECT_EQ(ours.size(), 116u) << c.ours;
    EXPECT_EQ(ours, file_lines(c.theirs)) << c.ours;
  }
}

// Writes that fail (a full device) give status -1.
TEST_F(PlotLayoutTest, AFailedWriteIsReported) {
  // On Linux this device can be opened like a file, but writes to it fail for lack of space. The
  // open must therefore succeed, and the failure has to come from the writing itself.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(recio::open_unit(94, "/dev/full"), 0);
  // The large step count makes each array a very long record, so that the output does not merely
  // sit in a buffer until the close, after the status has been checked.
  const int n = 100000;
  const std::vector<float> x(n, 1.0f);
  HelixTsStressAllocation ts(n);
  std::copy(x.begin(), x.end(), HELIX_TS_STRESS.TCURV.data());
  std::copy(x.begin(), x.end(), HELIX_TS_STRESS.TCAXIS.data());
  int status = 99;
  ST_FPROS_PLOT(n, x.data(), 94, 0, 1, 0.0f, 0, x.data(), x.data(), x.data(), x.data(), x.data(),
                x.data(), status);
  EXPECT_EQ(status, -1);
  recio::close_unit(94);
}

// The armour layer as a beam layer under the helix model (no friction), one position, two
// hot-spots, two cases.
class PlotRequestTest : public ShortTermTest {
 protected:
  std::string model() const override { return fatigue_test_model_with_beam_layer(); }
  // 160 intervals of 0.5 s cover 80 s, which is eight periods of the Z-curvature.
  static constexpr int kSteps = 161;
  static GlobalResponse response() {
    GlobalResponse r = harmonic_response(kSteps, 0.5f, 0.02, 10.0, 1.0e5, 2.0e4);
    // The Y-curvature replaces the zeros of harmonic_response. It repeats about every 17 steps
    // against 20 for the Z-curvature, so the two never stay in proportion and the bending plane
    // turns.
    for (int k = 0; k < kSteps; ++k)
      r.series[1][static_cast<size_t>(k)] = static_cast<float>(0.015 * std::cos(0.37 * k));
    return r;
  }
  static std::string data(const std::string& element, const std::string& requests,
                          const std::string& more = "") {
    // Case 2 swaps the two curvature series of case 1, so a plot of the wrong case shows up in its
    // curves. `requests` starts with the number of requests, followed by one line each of case,
    // position and hot-spot.
    return fatigue_data(element, "ky\nkz\nte\nkz\nky\nte\n",
                        "HELIX MODEL\n0\nCIRCULAR ELEMENT HOTSPOTS\n2\n" + more +
                            "DEBUG FATIGUE STRESS PLOT FILE\n" + requests);
  }
  // The lines of the block whose title line is the given one (title, control, curves, texts).
  static std::vector<std::string> block(const std::vector<std::string>& lines, size_t first) {
    // The control line tells the two sizes apart. Three curves take 2 + 3 * 3 + 7 = 18 lines, one
    // curve takes 2 + 3 + 3 = 8. The leading blank is the one that list-directed output puts
    // before a text.
    const size_t length = lines[first + 1] == " 3 3 7" ? 18 : 8;
    // The caller must make sure that the whole block lies within the lines, as nothing is checked
    // here.
    return {lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + length)};
  }
  static std::vector<float> values(const std::string& line) {
    std::vector<float> v;
    std::istringstream in(line);
    // Reading stops at the first field that is not a number, so a title such as an angle followed
    // by "*." yields just the angle.
    for (float x; in >> x;) v.push_back(x);
    return v;
  }
};

// Requests are numbered by their place in the list: (2, 1, 3) names no hot-spot, (1, 1, 1)
// is the second, a number with a fraction matches nothing and a repeated request is never
// used. The file of (1, 1, 1) holds the twelve blocks, and its curves are the case's series
// and the hot-spot's stress.
TEST_F(PlotRequestTest, EachMatchedRequestGetsItsNumberedFileOfTwelveBlocks) {
  // The fifth request is valid and comes after three that give no file, which shows that skipped
  // requests still use up their number. The stress export is switched on to have a series to
  // compare the plotted total with.
  ASSERT_TRUE(read_fatigue(data(kArmourWire, "5\n2 1 3\n1 1 1\n1.5 1 1\n1 1 1\n2 1 2\n",
                                "FATIGUE STRESS EXPORT\n")));
  const GlobalResponse g = response();
  write_global_response("cond", g);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  for (const char* missing : {"cond_pf1.plo", "cond_pf3.plo", "cond_pf4.plo"})
    EXPECT_FALSE(std::filesystem::exists(missing)) << missing;
  ASSERT_TRUE(std::filesystem::exists("cond_pf2.plo"));
  ASSERT_TRUE(std::filesystem::exists("cond_pf5.plo"));
  const std::vector<std::string> lines = file_lines("cond_pf2.plo");
  ASSERT_EQ(lines.size(), 116u);
  // The titles of the blocks in order.
  std::vector<std::string> titles;
  // Each step uses the length of the block just found, so a wrong control line would shift all
  // later titles. The line count asserted above keeps the last block inside the file.
  for (size_t i = 0; i < lines.size(); i += block(lines, i).size()) titles.push_back(lines[i]);
  const std::vector<std::string> expected = {
      "  *.", " Y-curvature *.", " Z-curvature *.", " Y/Z-curvature *.", " curvature *.", " *.",
      " curvature axis *.", lines[76], lines[84], lines[92], lines[100], lines[108]};
  EXPECT_EQ(titles, expected);
  EXPECT_EQ(values(lines[76]).size(), 1u) << "the position's angle in degrees: " << lines[76];

  // Block 2 is the Y-curvature of case 1 against time; block 11 the hot-spot's total stress,
  // which is its fatigue stress.
  EXPECT_EQ(values(lines[18 + 3]), g.series[0]);
  EXPECT_EQ(values(lines[18 + 4]), g.series[1]);
  std::string id(kFatigueIdLength, ' ');
  FATIGUE_RESULT_IDENTIFIER(f().LAYER, f().iht, 1, 1, 1, id);
  const std::vector<float> stress =
      stored_series("cond_stress", std::string(recio::trim_right(id)) + "_fatigue_stress");
  // Block 11 starts at 18 + 3 * 8 + 8 + 18 + 8 + 3 * 8 = 100.
  const std::vector<float> total = values(lines[100 + 4]);
  ASSERT_EQ(total.size(), stress.size());
  float scale = 0.0f;
  for (float s : stress) scale = std::max(scale, std::fabs(s));
  // Without a real stress the tolerance below would shrink to zero and the comparison would say
  // little.
  ASSERT_GT(scale, 1.0f);
  for (size_t k = 0; k < total.size(); ++k) EXPECT_NEAR(total[k], stress[k], 1.0e-5f * scale) << k;
  // The file of (2, 1, 2) plots case 2, whose Y-curvature is the series kz.
  EXPECT_EQ(values(file_lines("cond_pf5.plo")[18 + 4]), g.series[2]);
}

// A requested file that gets no block (a hot-spot of the cylinder, or one free of damage)
// is left empty, whatever an earlier run left in it; one that gets blocks is written from
// its start.
TEST_F(PlotRequestTest, AFileWithoutBlocksIsEmptiedAndOneWithBlocksIsRewritten) {
  const struct {
    const char* what;
    std::string element;
    const char* requests;
    const char* more;
    const char* earlier;  // nullptr: no earlier file
    size_t lines;         // lines afterwards
  } cases[] = {
      {"cylinder, no earlier file", kLiner, "1\n1 1 1\n", "", nullptr, 0},
      {"cylinder, earlier file", kLiner, "1\n1 1 1\n", "", "earlier\nlines\n", 0},
      {"no damage, earlier file", kArmourWire, "1\n1 1 1\n", "ZERO STRESS CRITERION\n1.0e9\n",
       "earlier\nlines\n", 0},
      {"blocks over a longer earlier file", kArmourWire, "1\n1 1 1\n", "",
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n"
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n"
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n"
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n"
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n",
       116},
  };
  for (const auto& c : cases) {
    // This must come before the earlier file is written, because it moves the test to a new
    // working folder.
    fresh();
    if (c.earlier != nullptr) write("cond_pf1.plo", c.earlier);
    ASSERT_TRUE(read_fatigue(data(c.element, c.requests, c.more))) << c.what;
    write_global_response("cond", response());
    ASSERT_EQ(helix_fatigue("cond"), 0) << c.what << "\n" << printed_text();
    ASSERT_TRUE(std::filesystem::exists("cond_pf1.plo")) << c.what;
    const std::vector<std::string> lines = file_lines("cond_pf1.plo");
    // The longer earlier file has 5 * 26 = 130 lines, so overwriting without truncation would
    // leave 14 old lines behind the 116 new ones.
    ASSERT_EQ(lines.size(), c.lines) << c.what;
    if (c.lines == 116) { EXPECT_EQ(lines.front(), "  *.") << c.what; }
  }
}

}  // namespace
