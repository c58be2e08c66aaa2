// The stability test of a ply's material: nine conditions, every one evaluated, a value at
// its bound or not a number unstable, and no stop of the program.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/model/tcp_laminate_data.hpp"
#include "data/reset_run_state.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"

namespace {

// Rows of the table fill this by position, in the order PLYIN_SET takes the moduli and ratios, so
// a reordered member would silently shift values.
struct StabilityCase {
  std::string name;
  double e11, e22, e33, g12, g23, g13, p12, p23, p13;
  bool stable;
};

TEST(PlyMaterial, StabilityConditions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each Poisson ratio is bounded in size by the root of its moduli ratio: sqrt(4/1) = 2 rejects
  // P12 = 2.0 and accepts -1.999; sqrt(100/25) = 2 accepts P23 = -1.9 and rejects P13 = -2.0.
  const std::vector<StabilityCase> cases = {
      {"all 100, shear 40, Poisson 0.3", 100, 100, 100, 40, 40, 40, 0.3, 0.3, 0.3, true},
      {"G13 = 0", 100, 100, 100, 40, 40, 0, 0.3, 0.3, 0.3, false},
      {"G12 < 0", 100, 100, 100, -40, 40, 40, 0.3, 0.3, 0.3, false},
      {"E33 = 0", 100, 100, 0, 40, 40, 40, 0.3, 0.3, 0.3, false},
      {"P12 at sqrt(E11/E22)", 4, 1, 1, 1, 1, 1, 2.0, 0.3, 0.3, false},
      {"P12 just inside, negative", 4, 1, 1, 1, 1, 1, -1.999, 0.3, 0.3, true},
      {"negative P23 inside its bound", 100, 100, 25, 40, 40, 40, 0.3, -1.9, 0.3, true},
      {"P23 over sqrt(E22/E33)", 100, 100, 25, 40, 40, 40, 0.3, 2.1, 0.3, false},
      {"P13 over sqrt(E11/E33)", 100, 100, 25, 40, 40, 40, 0.3, 0.3, -2.0, false},
      {"not a number", 100, 100, 100, 40, nan, 40, 0.3, 0.3, 0.3, false},
  };
  for (const StabilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_run_state();
    PlyIn in;
    EXPECT_EQ(PLYIN_SET(in, 3, 0.5, 1.0, 1.1, c.e11, c.e22, c.e33, c.g12, c.g23, c.g13, c.p12,
                        c.p23, c.p13),
              c.stable);
    const std::string status = c.stable ? "Stable material" : "Unstable material paremeters";
    // The status has a fixed length, so the expected text is padded with blanks to match.
    EXPECT_EQ(TCP_LAMINATE_DATA.MATERIAL_STATUS,
              status + std::string(MATERIAL_STATUS_LENGTH - status.size(), ' '));
    // Every value is stored whatever the outcome, in the record's own order.
    EXPECT_EQ(in.IPLY, 3);
    EXPECT_EQ(in.ANGLE, 0.5);
    EXPECT_EQ(in.ROUT, 1.1);
    // G23 is not compared here: it is NaN in the last row, and NaN never equals itself.
    EXPECT_EQ(in.G12, c.g12);
    EXPECT_EQ(in.P13, c.p13);
  }
  reset_run_state();
}

TEST(PlyMaterial, StabilityTestFillsATextOfAnyLength) {
  PlyIn in;
  // The ratios keep their PlyIn defaults, which must lie inside the bound sqrt(1/1) = 1.
  in.E11 = in.E22 = in.E33 = 1.0;
  in.G12 = in.G23 = in.G13 = 0.4;
  std::string text(6, 'x');
  EXPECT_TRUE(MATERIAL_STABILITY_TEST(in, text));
  EXPECT_EQ(text, "Stable");
  in.G23 = 0.0;
  // The x filling exposes unwritten characters: the message takes 28, blanks the other 12.
  text.assign(40, 'x');
  EXPECT_FALSE(MATERIAL_STABILITY_TEST(in, text));
  EXPECT_EQ(text, "Unstable material paremeters            ");
}

}  // namespace
