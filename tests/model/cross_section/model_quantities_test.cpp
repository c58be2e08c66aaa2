// The checks of what no material or geometry can be, read from small files: the positive
// definiteness of a general cylinder's matrix against Sylvester's criterion, and the model
// quantities that the values of the file make (sums over the layers, a ring's stiffness, the
// 4-byte reals of the result interface file, sections below the range of the numbers).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

class ModelQuantities : public ::testing::Test {
 protected:
  CrossSectionRead read(const std::string& text) {
    write_file(folder_.path() / "model.csd", text);
    return read_cross_section(folder_.file("model.csd"));
  }
  void TearDown() override { reset_run_state(); }
  ScratchFolder folder_{"model_quantities"};
};

// The read-error lines of a log: the line it names and its detail lines.
std::string read_error(const std::string& log) {
  const size_t at = log.find("Read error in line");
  return at == std::string::npos ? std::string() : log.substr(at);
}

// The determinant of the leading k by k block of the symmetric matrix, by cofactors along its
// first row, in long double (beyond the doubles' range where their products overflow).
long double minor_of(const std::vector<std::vector<long double>>& a, int k) {
  if (k == 0) return 1.0L;
  if (k == 1) return a[0][0];
  long double det = 0.0L;
  for (int col = 0; col < k; ++col) {
    std::vector<std::vector<long double>> sub;
    for (int i = 1; i < k; ++i) {
      std::vector<long double> row;
      for (int j = 0; j < k; ++j)
        if (j != col) row.push_back(a[i][j]);
      sub.push_back(row);
    }
    det += (col % 2 == 0 ? 1.0L : -1.0L) * a[0][col] * minor_of(sub, k - 1);
  }
  return det;
}

struct MatrixCase {
  const char* what;
  std::vector<std::vector<double>> upper;  // the rows as the file gives them
};

void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.what; }

const MatrixCase kMatrices[] = {
    {"diagonally dominant", {{10, 1, 2}, {10, 1}, {10}}},
    {"large entries", {{1e300, 5e299, 0}, {1e300, 5e299}, {1e300}}},
    // Its second pivot is 1e290 - 1e280: formed as l l d, l = 1e290 would overflow.
    {"a tiny first pivot and a huge second", {{1e-300, 1e-10, 0}, {1e290, 0}, {1}}},
    {"axial stiffness negative", {{1e5, 0, 0}, {-2e5, 0}, {80}}},
    {"coupling above the stiffnesses", {{1e5, 2e5, 0}, {1e5, 0}, {80}}},
    {"no torsional stiffness", {{1e5, 0, 0}, {2e5, 0}, {0}}},
    {"first entry negative", {{-1, 0, 0}, {1, 0}, {1}}},
    {"coupling beyond the range of the numbers", {{10, 1e308, 0}, {10, 0}, {10}}},
    {"four dofs, definite", {{10, 2, 3, 4}, {50, 6, 7}, {80, 9}, {100}}},
    {"four dofs, the last pivot negative", {{4, 2, 0, 2}, {4, 0, 2}, {4, 0}, {1}}},
};

class GeneralCylinderMatrix : public ModelQuantities, public ::testing::WithParamInterface<MatrixCase> {};

// Refused exactly when a leading minor is not above 0; the pivot named is the first of the
// ratios of consecutive leading minors that is not above 0.
TEST_P(GeneralCylinderMatrix, IsTakenExactlyWhenPositiveDefinite) {
  const MatrixCase& c = GetParam();
  const int n = static_cast<int>(c.upper.size());
  std::string text = "GENERAL CYLINDER LAYER\nG\n" + std::to_string(n) + " 0.1 0.01\n";
  std::vector<std::vector<long double>> a(static_cast<size_t>(n), std::vector<long double>(static_cast<size_t>(n)));
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      const double v = c.upper[static_cast<size_t>(i)][static_cast<size_t>(j - i)];
      char word[40];
      std::snprintf(word, sizeof word, "%.17g ", v);
      text += word;
      a[static_cast<size_t>(i)][static_cast<size_t>(j)] = a[static_cast<size_t>(j)][static_cast<size_t>(i)] = v;
    }
    text += "\n";
  }
  const CrossSectionRead r = read(text + "0 0\nEND\n");
  int failing = 0;
  long double pivot = 0.0L;
  for (int k = 1; k <= n && failing == 0; ++k) {
    pivot = minor_of(a, k) / minor_of(a, k - 1);
    if (!(pivot > 0.0L)) failing = k;
  }
  if (failing == 0) {
    EXPECT_EQ(r.status, 0) << r.log;
    return;
  }
  EXPECT_EQ(r.status, -1);
  const std::string error = read_error(r.log);
  EXPECT_TRUE(error.starts_with("Read error in line     1 on input file\n")) << error;  // the group's line
  const std::string rule = "The stiffness matrix of a general cylinder must be positive definite (symmetric, "
                           "every pivot above 0): its pivot " + std::to_string(failing) + " is ";
  const size_t at = error.find(rule);
  ASSERT_NE(at, std::string::npos) << error;
  const std::string shown = error.substr(at + rule.size(), error.find('\n', at) - at - rule.size());
  if (std::fabs(pivot) > 1.7976931348623157e308L) {
    EXPECT_EQ(shown, "beyond the range of a number");
  } else {
    EXPECT_NEAR(std::stod(shown), static_cast<double>(pivot), 1e-12 * std::fabs(static_cast<double>(pivot)) + 1e-300)
        << shown;
  }
  EXPECT_NE(error.find("Its rows are lines 4 to " + std::to_string(3 + n)), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Matrices, GeneralCylinderMatrix, ::testing::ValuesIn(kMatrices),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

struct QuantityCase {
  const char* what;
  std::string file;
  int line;            // the line of the value behind the quantity
  std::string detail;  // the error's reason
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.what; }

const std::string kWire = "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2.07e11 7.96e10\n";  // lines 1-3
const std::string kTendon = "HELIX TENDON LAYER\n0.05 35\n1\n30 Wire\n0.1 0.1\n";      // 5 lines

std::string general_cylinder(const std::string& radius, const std::string& diagonal) {
  return "GENERAL CYLINDER LAYER\nG\n3 " + radius + " 0.01\n" + diagonal + " 0 0\n" + diagonal + " 0\n" +
         diagonal + "\n0 0\n";
}

const QuantityCase kQuantities[] = {
    // Each layer's stiffness is a number, but not their sum: the first of the equal values
    // behind it is named.
    {"axial stiffnesses whose sum overflows",
     general_cylinder("0.1", "1e308") + general_cylinder("0.2", "1e308") + "END\n", 4,
     "The stiffness matrix entry 1e+308 makes the sum over the layers of their stiffness against axial "
     "strain not a finite number"},
    // A ring stiffness given by number, on the line of its group.
    {"ring stiffness of 1e308", kWire + kTendon + "HELIX RING STIFFNESS\n1 1e308 0.1\nEND\n", 10,
     "The ring stiffness 1e+308 makes the radial ring stiffness of layer 1 not a finite number"},
    // The result interface file holds a contact layer's constraints as 4-byte reals.
    {"radial stiffness beyond the 4-byte reals",
     kWire + "HELIX CONTACT LAYER\nCOMPUTE 1.0\n1\n3 Wire\n0.1 0.1 0.1\nLAYER RADIAL STIFFNESS\n1e39\nEND\n", 10,
     "The radial stiffness 1e+39 makes the radial stiffness of radial constraint 1 of layer 1, 1e+39, beyond "
     "the range of the 4-byte reals of the result interface file"},
    {"second moment of 1e308",
     "HELIX COMPONENT\nProfile\nGENERAL 0.01 0.004 4e-5 1e308 3e-10 1e-10 2e11 8e10\n" + kTendon + "END\n", 3,
     "The second moment about the 2-axis 1e+308 makes the bending stiffness about the 2-axis of helix "
     "component Profile not a finite number"},
    // A section whose area is below the range of the numbers carries nothing.
    {"tape of an area below the numbers", "THIN CYLINDER LAYER\nTape\n1e-200 1e-200 1e9 0.4\n0 0\nEND\n", 3,
     "The inner radius 1e-200 makes the cross-sectional area of layer 1 0, not above 0"},
    {"wire of an area below the numbers", "HELIX COMPONENT\nWire\nCIRCULAR 1e-200 2.07e11 7.96e10\n" + kTendon + "END\n",
     3, "The diameter 1e-200 makes the cross-sectional area of helix component Wire 0, not above 0"},
    // The loads of the pressures as the analysis sums them: a radial line load 2 pi r p, the
    // initial contact pressure's added to the hydrostatic one's, the end caps of a layer's pipes.
    {"pressure of 1e308 on a sheath", "THICK CYLINDER LAYER\nSheath\n0.05 0.01 3e8 0.45\n1e308 0\nEND\n", 4,
     "The inner pressure 1e+308 makes the radial load of the pressures of layer 1 not a finite number"},
    {"contact pressure beside a hydrostatic one",
     "THIN CYLINDER LAYER\nTape\n0.2 0.002 1e9 0.4\n1e308 0\nINITIAL CYLINDER CONTACT PRESSURE\n1 1e308 0\nEND\n",
     4, "The inner pressure 1e+308 makes the radial load of the pressures of layer 1 not a finite number"},
    {"end caps of many pressurised pipes",
     "HELIX COMPONENT\nTube\nPOISSON-PIPE 0.0127 0.0015 2.0e11 0.3 1e308 0\n"
     "HELIX TENDON LAYER\n0.05 35\n1\n100000 Tube\n0.1 0.1\nEND\n",
     3, "The inner pressure 1e+308 makes the end-cap force of the pressures of layer 1 not a finite number"},
    // Values of a model that the quantities can hold stay as they are: none is judged.
    {"large values that give numbers",
     "THICK CYLINDER LAYER\nSheath\n1e10 1e9 1e200 0.3\n1e100 0\n" + kWire + kTendon + "END\n", 0, ""},
};

class ModelQuantity : public ModelQuantities, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(ModelQuantity, ThatIsNoNumberIsRefusedAtTheLineOfTheValueBehindIt) {
  const QuantityCase& c = GetParam();
  const CrossSectionRead r = read(c.file);
  if (c.line == 0) {
    EXPECT_GE(r.status, 0) << r.log;
    return;
  }
  EXPECT_EQ(r.status, -1);
  char expected[120];
  std::snprintf(expected, sizeof expected, "Read error in line %5d on input file\n     ", c.line);
  EXPECT_EQ(read_error(r.log).substr(0, std::string(expected).size() + c.detail.size()), expected + c.detail)
      << r.log;
}

INSTANTIATE_TEST_SUITE_P(Quantities, ModelQuantity, ::testing::ValuesIn(kQuantities), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p != '\0'; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

}  // namespace
