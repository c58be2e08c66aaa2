// 10^6 formatted records "(5X,A,G12.4,I8)" written to the file format.out: a name, a REAL
// over several decades (fixed and exponent forms) and a count. "bench_format [records]"
// writes that many records instead. The file must be byte for byte the one the gfortran
// twin format.f90 writes; run.sh compares the two. A run prints "<seconds> bytes <size>".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/units.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "prepare") == 0) return 0;  // no input files
  const int32_t records = argc > 1 ? static_cast<int32_t>(std::atol(argv[1])) : 1000000;
  const char* name = "format.out";
  const std::string names[4] = {"ARMOUR  ", "SHEATH  ", "TAPE    ", "CARCASS "};
  const float scales[7] = {1.0e-3f, 1.0e-2f, 1.0e-1f, 1.0f, 1.0e1f, 1.0e2f, 1.0e5f};
  const auto start = std::chrono::steady_clock::now();
  if (recio::open_unit(10, name, {.status = recio::FileStatus::Replace}) != 0) return 1;
  for (int32_t i = 1; i <= records; ++i) {
    float x = static_cast<float>(static_cast<int64_t>(i) * 7919 % 100003) * 1.0e-2f * scales[i % 7];
    if (i % 5 == 0) x = -x;
    if (recio::write(10, "(5X,A,G12.4,I8)", names[i % 4], x, i) != 0) return 1;
  }
  recio::close_unit(10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f bytes %ju\n", seconds, static_cast<uintmax_t>(std::filesystem::file_size(name)));
  return 0;
}
