// 10^6 lines of 8 DOUBLE values read list-directed, one external free-format read a line.
// "prepare [lines]" writes the input file list_read.dat (10^6 lines unless told otherwise)
// when it is missing. A run prints "<seconds> lines <count> sum <sum>", the sum with 17
// digits, as the gfortran twin list_read.f90 does, so that run.sh can compare the two.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/units.hpp"

namespace {

void prepare(const char* name, long lines) {
  if (std::FILE* f = std::fopen(name, "rb")) {
    std::fclose(f);
    return;
  }
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) return;
  unsigned long long state = 12345;
  for (long line = 0; line < lines; ++line) {
    for (int k = 0; k < 8; ++k) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const double unit = static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
      static const double kScale[] = {1e-3, 0.1, 1.0, 10.0, 250.0, 1e4, 3e5, 1e-7};
      const double value = unit * kScale[(state >> 3) % 8];
      // Mixed notations as data files hold them: plain, exponent, D exponent.
      switch (k % 4) {
        case 0: std::fprintf(f, " %.15g", value); break;
        case 1: std::fprintf(f, "  %.8E", value); break;
        case 2: std::fprintf(f, ", %.6f", value); break;
        default: std::fprintf(f, " %.12g", value); break;
      }
    }
    std::fputc('\n', f);
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = "list_read.dat";
  if (argc > 1 && std::strcmp(argv[1], "prepare") == 0) {
    prepare(name, argc > 2 ? std::atol(argv[2]) : 1000000);
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  if (recio::open_unit(10, name, {.status = recio::FileStatus::Old}) != 0) return 1;
  double x[8];
  double sum = 0;
  long lines = 0;
  while (recio::read_free(10, std::span<double>(x)) == 0) {
    for (const double v : x) sum += v;
    ++lines;
  }
  recio::close_unit(10);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f lines %ld sum %.16E\n", seconds, lines, sum);
  return 0;
}
