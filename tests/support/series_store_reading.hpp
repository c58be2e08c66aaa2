#pragma once
// Reading a time-series store ("<generic>.ts" and ".key") back the way the program's readers
// do: the key's lines left-adjusted up to its end line ("END" in any letter case), the series
// file opened by OPEN_EXDAF2 and each series read by RTSDAF through its identifier.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_text.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

// The identifiers of the key file in record order (the time axis first), without the end line.
inline std::vector<std::string> store_identifiers(const std::string& generic) {
  std::vector<std::string> ids;
  for (const std::string& line : file_lines(generic + ".key")) {
    std::string id = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    std::string upper = id;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (recio::trim_right(upper) == "END") break;
    ids.push_back(id);
  }
  return ids;
}

// Words 1 and 2 of record 1 of the series file: the record length and the number of records.
inline std::pair<int32_t, int32_t> store_head(const std::string& generic) {
  std::ifstream ts(generic + ".ts", std::ios::binary);
  int32_t head[2] = {0, 0};
  ts.read(reinterpret_cast<char*>(head), sizeof head);
  return {head[0], head[1]};
}

// The series of the identifier (empty, with a test failure, when the store cannot give it).
inline std::vector<float> stored_series(const std::string& generic, const std::string& id) {
  constexpr int kUnit = 81;
  std::vector<std::string> ids;
  for (const std::string& s : store_identifiers(generic)) ids.push_back(recio::fixed(s, 80));
  int irecl = 0, status = 0;
  OPEN_EXDAF2(generic + ".ts", kUnit, irecl, -1, status);
  EXPECT_EQ(status, 0) << generic;
  if (status != 0) return {};
  std::vector<float> v(static_cast<size_t>(irecl));
  RTSDAF(ids.data(), static_cast<int>(ids.size()), id, irecl, kUnit, v.data(), status, -1);
  recio::close_unit(kUnit);
  EXPECT_EQ(status, 0) << generic << ": " << id;
  if (status != 0) return {};
  return v;
}
