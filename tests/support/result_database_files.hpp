#pragma once
// The result database pair of the working folder as another program reads it: the
// identifiers of the key file (the lines after its quoted header) and the records from
// record 2 on, each record_length little-endian 4-byte words.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "file_text.hpp"

struct ResultDatabaseFiles {
  std::vector<std::string> ids;             // from " effective tension" on
  std::vector<std::vector<float>> records;  // records 2 on
  std::vector<int32_t> record1;             // the words of record 1
};

inline ResultDatabaseFiles read_result_database(int record_length) {
  ResultDatabaseFiles d;
  for (const std::string& line : text_lines(file_text("result_database.key")))
    if (!line.empty() && line[0] != '\'') d.ids.push_back(line);
  const std::string bytes = file_text("result_database.db");
  const size_t length = static_cast<size_t>(record_length) * 4;
  if (bytes.size() >= length) {
    d.record1.resize(static_cast<size_t>(record_length));
    std::memcpy(d.record1.data(), bytes.data(), length);
  }
  for (size_t at = length; at + length <= bytes.size(); at += length) {
    std::vector<float> r(static_cast<size_t>(record_length));
    std::memcpy(r.data(), bytes.data() + at, length);
    d.records.push_back(r);
  }
  return d;
}
