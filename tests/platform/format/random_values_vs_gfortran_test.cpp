// The numeric edits on many values at once, against gfortran: random values over the whole
// exponent range and values at and beside the half-way points of the digits that E, F, G and
// free-format output keep, where rounding is decided by the exact binary value. The editors
// round most values in double arithmetic and fall back to exact digits near such points, so
// these are the values that tell a wrong shortcut from a right one. Skipped without gfortran.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "platform/layout.hpp"

namespace {

const char* const kLayout = "(E12.6,1X,E10.4,1X,E14.6,1X,F14.5,1X,G12.4,1X,G14.6,1X,F12.9)";

// Reads pairs of bit patterns (a DOUBLE, a REAL) and writes each pair by the layout and
// free-format, the REAL alone and the DOUBLE alone.
const char* const kProgram = R"f90(
program editors
  implicit none
  integer(8) :: b8
  integer(4) :: b4
  real(8) :: x
  real(4) :: y
  integer :: u, v, ios
  open(newunit=u, file='values.txt', status='old', action='read')
  open(newunit=v, file='records.txt', status='replace', action='write')
  do
    read(u, *, iostat=ios) b8, b4
    if (ios /= 0) exit
    x = transfer(b8, x)
    y = transfer(b4, y)
    write(v, '(E12.6,1X,E10.4,1X,E14.6,1X,F14.5,1X,G12.4,1X,G14.6,1X,F12.9)') x, x, x, x, y, x, y
    write(v, *) y
    write(v, *) x
  end do
  close(v)
end program
)f90";

struct Pair {
  double x;
  float y;
};

// A decimal text read to the nearest DOUBLE and REAL, and the neighbours of each.
void add_near(std::vector<Pair>& values, const std::string& text) {
  const double x = std::strtod(text.c_str(), nullptr);
  const float y = std::strtof(text.c_str(), nullptr);
  values.push_back({x, y});
  values.push_back({std::nextafter(x, 0.0), std::nextafter(y, 0.0f)});
  values.push_back({std::nextafter(x, 1e300), std::nextafter(y, 1e30f)});
  values.push_back({-x, -y});
}

std::vector<Pair> test_values() {
  std::mt19937_64 random(20240611);
  std::vector<Pair> values = {{0.0, 0.0f}, {-0.0, -0.0f}, {1.0, 1.0f}, {0.5, 0.5f}, {0.125, 0.125f},
                              {1e-300, 1e-30f}, {9.999995e9, 9.999995e9f}, {5e-324, 1e-45f}};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(-300, 300), small_exponent(-12, 12), digit(0, 9);
  for (int k = 0; k < 6000; ++k) {
    const double m = 1.0 + 9.0 * unit(random);
    const double wide = m * std::pow(10.0, exponent(random));
    const double near = m * std::pow(10.0, small_exponent(random));
    values.push_back({k % 2 == 0 ? wide : -wide, static_cast<float>(near)});
    values.push_back({near, static_cast<float>(k % 3 == 0 ? -near : near)});
  }
  // Half-way points of 4, 6, 9 and 5 decimals (E10.4, E12.6 and G14.6, the free REAL's 9
  // digits, F14.5) and of the integers.
  for (int k = 0; k < 3000; ++k) {
    const int places = std::vector<int>{4, 6, 9, 5, 0}[static_cast<size_t>(k % 5)];
    std::string text = std::to_string(1 + digit(random)) + ".";
    for (int i = 1; i < places; ++i) text += static_cast<char>('0' + digit(random));
    text += "5e" + std::to_string(small_exponent(random));
    add_near(values, text);
  }
  return values;
}

std::vector<std::string> our_records(const std::vector<Pair>& values) {
  std::vector<std::string> lines, records;
  for (const Pair& p : values) {
    const recio::Item items[] = {p.x, p.x, p.x, p.x, p.y, p.x, p.y};
    recio::format_records(kLayout, items, records);
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back(recio::free_format_text(p.y));
    lines.push_back(recio::free_format_text(p.x));
  }
  return lines;
}

TEST(RandomValuesVsGfortran, EditsAndFreeFormat) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  const ScratchFolder folder("editor_values");
  const std::vector<Pair> values = test_values();
  std::string text;
  for (const Pair& p : values) {
    int64_t b8 = 0;
    int32_t b4 = 0;
    std::memcpy(&b8, &p.x, 8);
    std::memcpy(&b4, &p.y, 4);
    text += std::to_string(b8) + " " + std::to_string(b4) + "\n";
  }
  write_file(folder.path() / "values.txt", text);
  const GfortranRun run = run_gfortran(folder.path(), "editors", kProgram);
  ASSERT_TRUE(run.ok) << run.failure;
  const std::vector<std::string> theirs = file_lines(folder.path() / "records.txt");
  const std::vector<std::string> ours = our_records(values);
  ASSERT_EQ(theirs.size(), ours.size());
  int failures = 0;
  for (size_t k = 0; k < ours.size() && failures < 20; ++k) {
    if (ours[k] == theirs[k]) continue;
    ++failures;
    const Pair& p = values[k / 3];
    char bits[64];
    std::snprintf(bits, sizeof bits, "%a %a", p.x, static_cast<double>(p.y));
    ADD_FAILURE() << "values " << bits << "\n gfortran [" << theirs[k] << "]\n ours     [" << ours[k] << "]";
  }
}

}  // namespace
