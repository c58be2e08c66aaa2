// 10^6 whole records read as text, one in ten a comment line starting with '*'.
// "prepare [lines]" writes the input file record_read.dat (10^6 lines unless told otherwise)
// when it is missing. A run prints "<seconds> comments <n> data <n> characters <n>", as the
// gfortran twin record_read.f90 does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/units.hpp"

namespace {

void prepare(const char* name, long lines) {
  if (std::FILE* f = std::fopen(name, "rb")) {
    std::fclose(f);
    return;
  }
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) return;
  for (long line = 0; line < lines; ++line) {
    if (line % 10 == 0) {
      std::fprintf(f, "** layer %ld: tensile armour wires, lay angle and radius follow\n", line);
    } else {
      std::fprintf(f, "  %6ld  %12.5E  %10.4f  STEEL   %3ld  %8.3f  %5ld\n", line,
                   1.0e3 + static_cast<double>(line) * 0.37, static_cast<double>(line % 997) * 0.25,
                   line % 64, static_cast<double>(line % 360), line % 7919);
    }
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = "record_read.dat";
  if (argc > 1 && std::strcmp(argv[1], "prepare") == 0) {
    prepare(name, argc > 2 ? std::atol(argv[2]) : 1000000);
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  if (recio::open_unit(10, name, {.status = recio::FileStatus::Old}) != 0) return 1;
  std::string line;
  long comments = 0, data = 0, characters = 0;
  while (recio::read_record(10, line) == 0) {
    if (!line.empty() && line[0] == '*') {
      ++comments;
    } else {
      ++data;
      characters += static_cast<long>(line.size());
    }
  }
  recio::close_unit(10);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f comments %ld data %ld characters %ld\n", seconds, comments, data, characters);
  return 0;
}
