// The short-term fatigue damage file: its line layouts, and every value read back as written.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

using Lines = std::vector<std::string>;
constexpr int kUnit = 95;

class SfdFile : public FatigueTest {
 protected:
  void write_short_term(const std::string& name, int nvalues) {
    ASSERT_EQ(CREATE_SFD_FILE(kUnit, name), 0);
    ASSERT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, 600.0f, SfdLayout::ShortTerm), 0);
    for (size_t k = 0; k < ids_.size(); ++k)
      ASSERT_EQ(WRITE_SFD_RESULT(kUnit, ids_[k], values_[k].data(), nvalues, SfdLayout::ShortTerm), 0);
    recio::close_unit(kUnit);
  }
  const std::vector<std::string> ids_ = {"case1_layer3_component1_location1_hotspot1" + std::string(38, ' '),
                                         "case1_layer3_component1_location1_hotspot2",
                                         "case2_layer3_component1_location1_hotspot1"};
  const std::vector<std::vector<float>> values_ = {{1.5e-9f, 123.456f, 1.4e-9f, 0x1p-32f},
                                                   {0.0f, 0.0f, 0.0f, 0.0f},
                                                   {3.25e-7f, 99999999.0f, -1.0f, 0.1f}};
};

TEST_F(SfdFile, ShortTermLayout) {
  write_short_term("c.sfd", 2);
  EXPECT_EQ(file_lines("c.sfd"),
            (Lines{"     600.00000    ",
                   "case1_layer3_component1_location1_hotspot1",
                   "    0.15000000E-08     123.45600    ",
                   "case1_layer3_component1_location1_hotspot2",
                   "     0.0000000         0.0000000    ",
                   "case2_layer3_component1_location1_hotspot1",
                   "    0.32500000E-06    0.10000000E+09"}));
  // With the uncertainty values every data line has four.
  write_short_term("u.sfd", 4);
  EXPECT_EQ(file_lines("u.sfd")[2],
            "    0.15000000E-08     123.45600        0.14000000E-08    0.23283064E-09");
  EXPECT_EQ(file_lines("u.sfd")[6],
            "    0.32500000E-06    0.10000000E+09    -1.0000000        0.10000000    ");
}

TEST_F(SfdFile, AccumulatedLayoutIsFreeFormat) {
  ASSERT_EQ(CREATE_SFD_FILE(kUnit, "a.sfd"), 0);
  ASSERT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, 900.0f, SfdLayout::Accumulated), 0);
  const float v[] = {1.5e-9f, 123.456f};
  ASSERT_EQ(WRITE_SFD_RESULT(kUnit, "case1_layer3_hotspot1", v, 2, SfdLayout::Accumulated), 0);
  recio::close_unit(kUnit);
  EXPECT_EQ(file_lines("a.sfd"),
            (Lines{"   900.000000    ", "case1_layer3_hotspot1", "   1.50000001E-09   123.456001    "}));
}

TEST_F(SfdFile, BothLayoutsReadBack) {
  for (const int nvalues : {2, 4}) {
    SCOPED_TRACE(nvalues);
    write_short_term("c.sfd", nvalues);
    SfdReader in(108, "c.sfd", kPrint);
    ASSERT_EQ(in.open(), 0);
    float lead = -1;
    ASSERT_EQ(in.read_leading_value(lead), SFD_READ_OK);
    EXPECT_EQ(lead, 600.0f);
    for (size_t k = 0; k < ids_.size(); ++k) {
      std::string id;
      float v[4] = {-9, -9, -9, -9};
      ASSERT_EQ(in.read_result(id, v, nvalues), SFD_READ_OK);
      EXPECT_EQ(id, ids_[k] + std::string(80 - ids_[k].size(), ' ').substr(0, 80 - ids_[k].size()));
      // G16.8 keeps 8 significant digits: within a unit of the last place of a REAL.
      for (int i = 0; i < nvalues; ++i)
        EXPECT_FLOAT_EQ(v[i], values_[k][static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(in.line_number(), 7);
    in.close();
  }
  // The free-format layout reads back exactly.
  ASSERT_EQ(CREATE_SFD_FILE(kUnit, "a.sfd"), 0);
  const float v[] = {1.2345679e-9f, 0.1f};
  ASSERT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, 654.321f, SfdLayout::Accumulated), 0);
  ASSERT_EQ(WRITE_SFD_RESULT(kUnit, "x", v, 2, SfdLayout::Accumulated), 0);
  recio::close_unit(kUnit);
  SfdReader in(108, "a.sfd", kPrint);
  ASSERT_EQ(in.open(), 0);
  float lead, back[2];
  std::string id;
  ASSERT_EQ(in.read_leading_value(lead), 0);
  ASSERT_EQ(in.read_result(id, back, 2), 0);
  EXPECT_EQ(lead, 654.321f);
  EXPECT_EQ(back[0], v[0]);
  EXPECT_EQ(back[1], v[1]);
}

TEST_F(SfdFile, ReadFaults) {
  write("f.sfd", "600\nid1\n1.0E-9\nid2\n1.0E-9 x\n");
  SfdReader in(108, "f.sfd", kPrint);
  ASSERT_EQ(in.open(), 0);
  float lead, v[2];
  std::string id;
  ASSERT_EQ(in.read_leading_value(lead), SFD_READ_OK);
  // A short data line is a damaged file, or one written without the values asked for: no 0
  // stands for what it does not give.
  EXPECT_EQ(in.read_result(id, v, 2), SFD_READ_FAILED);
  EXPECT_EQ(in.failure(), "Read error in line 3: The line gives 1 value; 2 are needed");
  EXPECT_EQ(in.read_result(id, v, 2), SFD_READ_FAILED);  // a value that is not a number
  EXPECT_EQ(in.line_number(), 5);
  EXPECT_EQ(printed_text(), "");
  EXPECT_EQ(in.read_result(id, v, 2), SFD_READ_FAILED);  // the end of the file
  EXPECT_EQ(printed(), (Lines{"", "     ** Error in routine RECOLINE **", "     End of file detected",
                              "     File name.....: f.sfd", "     Line number...:     6"}));
  SfdReader missing(108, "none.sfd", kPrint);
  EXPECT_NE(missing.open(), 0);
  // A line too long to read is named as such.
  write("g.sfd", "600\nid1\n" + std::string(size_t{1} << 21, '1') + "\n");
  SfdReader too_long(108, "g.sfd", -1);
  ASSERT_EQ(too_long.open(), 0);
  ASSERT_EQ(too_long.read_leading_value(lead), SFD_READ_OK);
  EXPECT_EQ(too_long.read_result(id, v, 2), SFD_READ_FAILED);
  EXPECT_EQ(too_long.failure(),
            "Read error in line 3: The line is longer than 1048576 characters, the most that a line of an "
            "input file may hold");
}

// A damage file is read as its writers write it: numbers between blanks, as many as the record
// holds (a result written with the short-term uncertainty's two values more, which a read of
// two passes over). Anything else is a file changed since, refused rather than read otherwise.
TEST_F(SfdFile, ALineIsReadAsTheWritersWriteIt) {
  struct Case {
    const char* line;  // the result's data line
    int n;             // values read
    const char* failure;  // "": read
  };
  const Case cases[] = {
      {"  1.50000000E-09  120.000000", 2, ""},
      {"  1.50000000E-09  120.000000  1.40000000E-09  2.00000000E-10", 2, ""},
      {"  1.50000000E-09  120.000000  1.40000000E-09  2.00000000E-10", 4, ""},
      {"1.5E-9 120.0 7", 2, "The line gives 3 values; its record holds 2"},
      {"1.5E-9 120.0 1.4E-9 2.0E-10 5", 2, "The line gives 5 values; its record holds 2"},
      {"1.5E-9 120.0", 4, "The line gives 2 values; 4 are needed"},
      {"1.5E-9\t120.0", 2, ""},
      {"1.5E-9 120.0 1.4E-9 2.0E-10 5", 4, "The line gives 5 values; its record holds 4"},
      {"1,5E-9 120.0", 2, "Column 2 holds a comma: the values of the file stand between blanks"},
      {"1.5E-9 120.0x", 2, "The value 120.0x cannot be read as a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    write("v.sfd", std::string("600\nid\n") + c.line + "\n");
    SfdReader in(108, "v.sfd", kPrint);
    ASSERT_EQ(in.open(), 0);
    float lead = 0.0f, v[4] = {};
    std::string id;
    ASSERT_EQ(in.read_leading_value(lead), SFD_READ_OK);
    const int status = in.read_result(id, v, c.n);
    in.close();
    if (*c.failure == '\0') {
      ASSERT_EQ(status, SFD_READ_OK) << in.failure();
      EXPECT_EQ(v[0], 1.5e-9f);
      EXPECT_EQ(v[1], 120.0f);
    } else {
      EXPECT_EQ(status, SFD_READ_FAILED);
      EXPECT_EQ(in.failure(), std::string("Read error in line 3: ") + c.failure);
    }
  }
  // The leading line holds its value alone.
  write("v.sfd", "600 7\n");
  SfdReader in(108, "v.sfd", kPrint);
  ASSERT_EQ(in.open(), 0);
  float lead = 0.0f;
  EXPECT_EQ(in.read_leading_value(lead), SFD_READ_FAILED);
  EXPECT_EQ(in.failure(), "Read error in line 1: The line gives 2 values; its record holds 1");
  in.close();
  EXPECT_EQ(printed_text(), "");
}

TEST_F(SfdFile, NonFiniteValuesAreNeverWritten) {
  ASSERT_EQ(CREATE_SFD_FILE(kUnit, "n.sfd"), 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, nan, SfdLayout::ShortTerm), kFatigueValueNotFinite);
  const float v[] = {1.0f, inf};
  EXPECT_EQ(WRITE_SFD_RESULT(kUnit, "id", v, 2, SfdLayout::ShortTerm), kFatigueValueNotFinite);
  recio::close_unit(kUnit);
  EXPECT_EQ(file_text("n.sfd"), "");
}

TEST_F(SfdFile, OutputNamesTakeTheFolder) {
  EXPECT_EQ(FATIGUE_OUTPUT_FILE_NAME("cond_1   ", ".sfd"), "cond_1.sfd");
  FOLDER_PATH = "results" + std::string(193, ' ');
  EXPECT_EQ(FATIGUE_OUTPUT_FILE_NAME("cond_1   ", "_cycles.dis"), "results\\cond_1_cycles.dis");
}

}  // namespace

namespace {

// The values a writer hands on as read are those SfdReader reads from the line written, bit for
// bit, in both layouts, for REALs of every magnitude: those the 8 digits of the short-term
// layout round, the largest, the subnormal ones, negative ones and zeros.
TEST_F(SfdFile, TheValuesAsReadAreThoseTheReaderReads) {
  std::vector<float> values = {0.0f, -0.0f, 108.484825f, 0.0101622315f, std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                               1.0e-40f, std::numeric_limits<float>::min(), 99999999.0f, 1.0f / 3.0f};
  uint32_t bits = 12345u;
  while (values.size() < 2000) {
    bits = bits * 1664525u + 1013904223u;
    float v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (const SfdLayout layout : {SfdLayout::ShortTerm, SfdLayout::Accumulated}) {
    SCOPED_TRACE(layout == SfdLayout::ShortTerm ? "short-term" : "accumulated");
    std::vector<float> as_read(values.size(), -7.0f);
    ASSERT_EQ(CREATE_SFD_FILE(kUnit, "r.sfd"), 0);
    ASSERT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, values[0], layout, &as_read[0]), 0);
    for (size_t k = 1; k + 2 <= values.size(); k += 2)
      ASSERT_EQ(WRITE_SFD_RESULT(kUnit, "r" + std::to_string(k), &values[k], 2, layout, &as_read[k]), 0) << k;
    recio::close_unit(kUnit);
    SfdReader in(108, "r.sfd", kPrint);
    ASSERT_EQ(in.open(), 0);
    float read = 1.0f;
    ASSERT_EQ(in.read_leading_value(read), SFD_READ_OK);
    EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(as_read[0]));
    size_t rounded = 0;
    for (size_t k = 1; k + 2 <= values.size(); k += 2) {
      std::string id;
      float v[2] = {};
      ASSERT_EQ(in.read_result(id, v, 2), SFD_READ_OK) << k;
      for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(std::bit_cast<uint32_t>(v[i]), std::bit_cast<uint32_t>(as_read[k + i]))
            << values[k + i] << " read as " << v[i] << ", handed on as " << as_read[k + i];
        rounded += v[i] != values[k + i];
      }
    }
    in.close();
    // The short-term layout's 8 digits round some REALs; the free format's 9 keep them all.
    if (layout == SfdLayout::ShortTerm) {
      EXPECT_GT(rounded, 0u);
    } else {
      EXPECT_EQ(rounded, 0u);
    }
  }
}

}  // namespace
