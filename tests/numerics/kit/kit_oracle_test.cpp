// The precision recipes of the kit, bit for bit against an independent gfortran reference
// (kit_oracle.txt, see oracle/): float routines rounding every step to float with float
// constants, double routines in double with the widened single-precision pi.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "numerics/kit/angles.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/sorting.hpp"
#include "numerics/kit/splines.hpp"

#include "../../support/oracle_sections.hpp"

namespace {

// Section title -> the hexadecimal words that follow it.
const std::map<std::string, std::vector<std::string>>& reference() {
  // The function-local static is filled on the first call and then shared by the tests, so the
  // file is read once.
  static const auto ref = read_hex_sections(std::string(QUELTA_TEST_DATA_DIR) + "/kit_oracle.txt");
  return ref;
}

// Looks a section up by its exact title. An unknown title records a failure and yields an empty
// list, so the caller carries on and the size check in expect_bits fails as well.
const std::vector<std::string>& words(const std::string& title) {
  const auto it = reference().find(title);
  if (it == reference().end()) {
    ADD_FAILURE() << "no section '" << title << "'";
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::string> none;
    return none;
  }
  return it->second;
}

// Decodes the words of one section as float bit patterns, with no decimal text in between that
// could round them. The ints and doubles helpers do the same for their types, so the caller must
// pick the one that matches the section.
std::vector<float> floats(const std::string& title) {
  std::vector<float> out;
  for (const std::string& w : words(title)) out.push_back(float_of_hex(w));
  return out;
}

std::vector<int> ints(const std::string& title) {
  std::vector<int> out;
  for (const std::string& w : words(title)) out.push_back(int_of_hex(w));
  return out;
}

std::vector<double> doubles(const std::string& title) {
  std::vector<double> out;
  for (const std::string& w : words(title)) out.push_back(double_of_hex(w));
  return out;
}

// Bitwise equality, so that -0 and +0 differ and a NaN is caught.
template <class T>
void expect_bits(const std::vector<T>& got, const std::vector<T>& want) {
  // A fatal assertion leaves this helper but not the calling test; it keeps the loop from reading
  // past the end of the shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(std::memcmp(&got[i], &want[i], sizeof(T)), 0)
        << "element " << i + 1 << ": got " << got[i] << ", want " << want[i];
  }
}

TEST(KitReference, SplinesInFloat) {
  const auto x = floats("knots x");
  const auto y = floats("knots y");
  const auto v = floats("spline v");
  const int n = static_cast<int>(x.size());
  struct Ends {
    std::string name;
    float s1, sn;
  };
  // An end slope of 1.0e30f is what the natural reference sections are compared under; the clamped
  // run passes real slopes, 0.7 and -1.3.
  for (const Ends& e : {Ends{"natural", 1.0e30f, 1.0e30f}, Ends{"clamped", 0.7f, -1.3f}}) {
    SCOPED_TRACE(e.name);
    // The second derivatives come first: both the value and the slope evaluation take y2 as input,
    // so a wrong setup also shows up in the two later comparisons.
    std::vector<float> y2(n);
    CUBIC_SPLINE_SETUP(x.data(), y.data(), n, e.s1, e.sn, y2.data());
    expect_bits(y2, floats("spline " + e.name + " y2"));
    std::vector<float> value(v.size()), slope(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      CUBIC_SPLINE_EVAL(x.data(), y.data(), y2.data(), n, v[i], value[i]);
      CUBIC_SPLINE_SLOPE(x.data(), y.data(), y2.data(), n, v[i], slope[i]);
    }
    expect_bits(value, floats("spline " + e.name + " value"));
    expect_bits(slope, floats("spline " + e.name + " slope"));
    if (e.name == "clamped") {
      std::vector<float> pv(v.size()), ps(v.size());
      for (size_t i = 0; i < v.size(); ++i) {
        // The piece routines get pointers to the left knot of one interval instead of the whole
        // table. Offset 2 is the third knot, hence piece 3 in the section title, and each v is
        // evaluated on that piece wherever it lies.
        pv[i] = CUBIC_SPLINE_PIECE(&x[2], &y[2], &y2[2], v[i]);
        ps[i] = CUBIC_SPLINE_PIECE_SLOPE(&x[2], &y[2], &y2[2], v[i]);
      }
      expect_bits(pv, floats("spline clamped piece 3 value"));
      expect_bits(ps, floats("spline clamped piece 3 slope"));
    }
  }
  std::vector<float> y2(n);
  // Mixed ends, natural on the left and clamped on the right, show that each end is treated on its
  // own.
  CUBIC_SPLINE_SETUP(x.data(), y.data(), n, 1.0e30f, 2.5f, y2.data());
  expect_bits(y2, floats("spline natural clamped y2"));
  // The uniform setup takes the knot spacing 0.37 in place of the abscissae and overwrites y2.
  CUBIC_SPLINE_SETUP_UNIFORM(0.37f, y.data(), n, y2.data());
  expect_bits(y2, floats("spline uniform y2"));
}

TEST(KitReference, CurveShapeInFloat) {
  const auto x = floats("curve x");
  const auto y = floats("curve y");
  const int n = static_cast<int>(x.size());
  std::vector<float> slope(n), curvature(n);
  SLOPE_CURVATURE_R(x.data(), y.data(), n, slope.data(), curvature.data());
  expect_bits(slope, floats("curve slope"));
  // powf may differ from the reference runtime by an ulp.
  const auto want = floats("curve curvature");
  ASSERT_EQ(want.size(), curvature.size());
  // EXPECT_FLOAT_EQ accepts a distance of up to 4 ulps, which covers the powf difference; the
  // slopes above are still compared bit for bit.
  for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(curvature[i], want[i]) << i + 1;
}

TEST(KitReference, GridsInTheirOwnPrecision) {
  std::vector<float> r(7);
  // The arguments must stay float literals here and double literals in the second half: 0.1f and
  // 0.1 are different numbers, and the results are compared by their bits.
  EQUIDISTANT_GRID_R(0.1f, 0.7f, 7, r.data());
  expect_bits(r, floats("equidistant r 0.1 0.7 7"));
  r.assign(6, 0.0f);
  CLASS_MIDPOINTS_R(-0.3f, 1.1f, 6, r.data());
  expect_bits(r, floats("midpoints r -0.3 1.1 6"));
  r.assign(5, 0.0f);
  STEP_GRID_R(0.1f, 0.3f, 5, r.data());
  expect_bits(r, floats("step r 0.1 0.3 5"));

  std::vector<double> d(7);
  EQUIDISTANT_GRID_D(0.1, 0.7, 7, d.data());
  expect_bits(d, doubles("equidistant d 0.1 0.7 7"));
  d.assign(6, 0.0);
  CLASS_MIDPOINTS_D(-0.3, 1.1, 6, d.data());
  expect_bits(d, doubles("midpoints d -0.3 1.1 6"));
  d.assign(5, 0.0);
  STEP_GRID_D(0.1, 0.3, 5, d.data());
  expect_bits(d, doubles("step d 0.1 0.3 5"));

  const auto tx = doubles("trapezoid x");
  const auto ty = doubles("trapezoid y");
  // The running integral has one entry per interval, so n points give n - 1 values.
  std::vector<double> c(tx.size() - 1);
  CUMULATIVE_TRAPEZOID_D(tx.data(), ty.data(), static_cast<int>(tx.size()), c.data());
  expect_bits(c, doubles("trapezoid c"));
}

TEST(KitReference, TableInterpolationInEachPrecision) {
  const auto x = floats("table x");
  const auto y = floats("table y");
  const auto v = floats("table v");
  const int n = static_cast<int>(x.size());
  // The double table holds the float knots widened exactly, so both precisions interpolate the
  // same data.
  const std::vector<double> xd(x.begin(), x.end()), yd(y.begin(), y.end());
  std::vector<float> r(v.size());
  std::vector<double> rd(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    TABLE_INTERP_R(x.data(), y.data(), n, v[i], r[i]);
    // The 0.01 is added in double after widening, so the double routine also sees arguments that
    // need not be representable as float.
    TABLE_INTERP_D(xd.data(), yd.data(), n, static_cast<double>(v[i]) + 0.01, rd[i]);
  }
  expect_bits(r, floats("table r"));
  expect_bits(rd, doubles("table d at v + 0.01"));
}

TEST(KitReference, AutomaticClassesInFloat) {
  const auto x = floats("auto x");
  // Seven classes need eight limits, one more than the number of counts.
  std::vector<float> lim(8);
  std::vector<int> cnt(7);
  CLASS_COUNTS_AUTO(x.data(), static_cast<int>(x.size()), 7, lim.data(), cnt.data());
  expect_bits(lim, floats("auto k7 limits"));
  EXPECT_EQ(cnt, ints("auto k7 counts"));
  // Constant data, widened by the float factors 0.9 and 1.1.
  for (int c = 1; c <= 5; ++c) {
    const std::string title = "auto constant " + std::to_string(c);
    SCOPED_TRACE(title);
    // Three equal values make the data range zero, the case in which the limits have to be
    // widened. The at(0) call throws on an empty section, where operator[] would read past the
    // end.
    const std::vector<float> data(3, floats(title).at(0));
    for (int k : {4, 10}) {
      std::vector<float> l(k + 1);
      std::vector<int> m(k);
      CLASS_COUNTS_AUTO(data.data(), 3, k, l.data(), m.data());
      const std::string kt = title + " k" + std::to_string(k);
      expect_bits(l, floats(kt + " limits"));
      EXPECT_EQ(m, ints(kt + " counts"));
    }
  }
}

TEST(KitReference, AnglesInEachPrecision) {
  const auto a = floats("angles r");
  // The arrays deg and rad are named after the unit of the input: deg holds angles converted from
  // degrees to radians, rad the reverse.
  std::vector<float> deg(a.size()), rad(a.size()), wp(a.size()), w2(a.size());
  std::vector<int> quad(a.size());
  for (size_t i = 0; i < a.size(); ++i) {
    deg[i] = DEG_TO_RAD_R(a[i]);
    rad[i] = RAD_TO_DEG_R(a[i]);
    wp[i] = ANGLE_WRAP_PI_R(a[i]);
    w2[i] = ANGLE_WRAP_2PI_R(a[i]);
    quad[i] = ANGLE_QUADRANT_R(a[i]);
  }
  expect_bits(deg, floats("deg to rad r"));
  expect_bits(rad, floats("rad to deg r"));
  expect_bits(wp, floats("wrap pi r"));
  expect_bits(w2, floats("wrap 2pi r"));
  EXPECT_EQ(quad, ints("quadrant r"));
  std::vector<float> diff(a.size() - 1);
  // Each angle is paired with its successor, so the list is one shorter than the angles.
  for (size_t i = 0; i + 1 < a.size(); ++i) diff[i] = ANGLE_DIFF_R(a[i], a[i + 1]);
  expect_bits(diff, floats("diff r of neighbours"));

  const auto ad = doubles("angles d");
  std::vector<double> ddeg(ad.size()), drad(ad.size()), dwp(ad.size()), dw2(ad.size());
  for (size_t i = 0; i < ad.size(); ++i) {
    ddeg[i] = DEG_TO_RAD_D(ad[i]);
    drad[i] = RAD_TO_DEG_D(ad[i]);
    dwp[i] = ANGLE_WRAP_PI_D(ad[i]);
    dw2[i] = ANGLE_WRAP_2PI_D(ad[i]);
    // The float test's quad is reused without resizing, so the double section must have as many
    // angles as the float one.
    quad[i] = ANGLE_QUADRANT_D(ad[i]);
  }
  expect_bits(ddeg, doubles("deg to rad d"));
  expect_bits(drad, doubles("rad to deg d"));
  expect_bits(dwp, doubles("wrap pi d"));
  expect_bits(dw2, doubles("wrap 2pi d"));
  EXPECT_EQ(quad, ints("quadrant d"));
}

}  // namespace
