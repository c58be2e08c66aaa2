// The result database: its exact files after the open, append and finish calls, read back
// as raw bytes and through the time-series store reader; the identifiers; a database that
// cannot be opened or written fails, and every later call with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../support/failing_file.hpp"
#include "../../support/file_text.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "framework/input_lines.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// Drives a result database through its required order of calls, open, then appends, then finish,
// and compares the binary file word by word and the key file as text with literal expectations.
// The identifier routines build the names under which series are appended, and the same names find
// the records again through the store reader. Whether a database is open or has failed is
// remembered between calls, so the fixture resets the run state around each test. Error texts go
// to the unit below, which the fixture captures so that a test can compare them.
constexpr int kMessages = 9;

class ResultDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    messages_ = std::make_unique<UnitCapture>(kMessages);
  }
  void TearDown() override {
    messages_.reset();
    reset_run_state();
  }

  // Layer 1 a thin cylinder "inner liner", layer 2 a helix layer of component "wire A",
  // layer 3 a helix contact layer of "wire B" and "wire C", layer 4 a helix layer without
  // components.
  static void set_model() {
    // Only layers 1 to nlay are described in the key file. Layer 4 keeps the component count of
    // zero that the reset left, which is the case of a helix layer with nothing to list.
    MODEL_SCALARS.nlay = 4;
    LAYER_DATA.type(1) = layer_type::THIN_CYLINDER;
    LAYER_SECTION_DATA.identifier(1) = "inner liner";
    LAYER_DATA.type(2) = layer_type::HELIX_TENDON;
    LAYER_DATA.type(3) = layer_type::HELIX_CONTACT;
    LAYER_DATA.type(4) = layer_type::HELIX_TENDON;
    // The first index of component is the place within the layer, the second the layer, and the
    // value is the number of the component. So place 2 of layer 3 holds 3, which leads to the
    // identifier "wire C".
    HELIX_LAYER_DATA.type_count(2) = 1;
    HELIX_LAYER_DATA.component(1, 2) = 1;
    HELIX_LAYER_DATA.type_count(3) = 2;
    HELIX_LAYER_DATA.component(1, 3) = 2;
    HELIX_LAYER_DATA.component(2, 3) = 3;
    HELIX_COMPONENT_DATA.identifier(1) = "wire A";
    HELIX_COMPONENT_DATA.identifier(2) = "wire B";
    HELIX_COMPONENT_DATA.identifier(3) = "wire C" + std::string(100, 'x');  // cut to 80
  }

  // Goes through unsigned char so that bytes above 127 do not turn negative where char is signed.
  static std::vector<unsigned char> bytes(const std::string& name) {
    const std::string text = file_text(name);
    return std::vector<unsigned char>(text.begin(), text.end());
  }
  // Words are counted from 0 over the whole file, so with records of n words, word w of record r
  // (both from 1) is n * (r - 1) + w - 1. The copy checks no bounds: assert the size of the file
  // before calling this. memcpy is used because the bytes need not be aligned for an int32_t.
  static int32_t word_int(const std::vector<unsigned char>& b, size_t word) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + 4 * word, 4);
    return v;
  }
  // Same counting and precondition as word_int, with the four bytes taken as a single-precision
  // value.
  static float word_float(const std::vector<unsigned char>& b, size_t word) {
    float v = 0;
    std::memcpy(&v, b.data() + 4 * word, 4);
    return v;
  }
  // Returns the identifier with its blank padding, 80 characters in all; trim it before comparing
  // it with a short name or adding a suffix.
  static std::string id(int ilay, int iht, int it, int ipos) {
    std::string text;
    HELIX_RESULT_IDENTIFIER(ilay, iht, it, ipos, text);
    return text;
  }

  // Held by pointer because its lifetime is narrower than the fixture's: a capture starts after a
  // reset of the run state and ends before the next one, so that no reset runs during a capture.
  // One test also replaces it halfway.
  std::unique_ptr<UnitCapture> messages_;
};

TEST_F(ResultDatabase, HelixIdentifiersNameLayerComponentLevelAndPosition) {
  // The name itself takes 25 characters, so 55 blanks fill it up to 80.
  EXPECT_EQ(id(3, 12, 7, 1), "layer3_ihcomp12_it7_ipos1" + std::string(55, ' '));
  // Level and position appear together or not at all: a level of 0 drops the position 5 as well,
  // and on the next line a position of 0 drops the level 7.
  EXPECT_EQ(recio::trim_right(id(3, 12, 0, 5)), "layer3_ihcomp12");
  EXPECT_EQ(recio::trim_right(id(3, 12, 7, 0)), "layer3_ihcomp12");
  EXPECT_EQ(recio::trim_right(id(3, 12, -1, -1)), "layer3_ihcomp12");
  EXPECT_EQ(recio::trim_right(id(200, 100, 200, 37)), "layer200_ihcomp100_it200_ipos37");
  std::string stem;
  CYLINDER_RESULT_IDENTIFIER(11, stem);
  EXPECT_EQ(stem.size(), 80u);
  EXPECT_EQ(recio::trim_right(stem), "cylinder_layer11_axi");
}

// One HelixPositionIdentifier serves several positions of the same layer, component and level, and
// at() hands out a string that the caller may change. The result must therefore depend on the
// position asked for, not on what an earlier call or its caller left in the string.
// HELIX_RESULT_IDENTIFIER serves as the reference.
TEST_F(ResultDatabase, PositionIdentifiersAreTheHelixIdentifiersTrimmed) {
  struct Case {
    int ilay, iht, it;
    std::vector<int> positions;
  };
  // The order of the positions matters: 2000 follows shorter numbers and 1 follows 37, so digits
  // left over from the previous position would show up.
  const Case cases[] = {{3, 12, 7, {1, 2, 10, 2000}},
                        {200, 100, 200, {37, 1}},
                        {3, 12, 0, {5, 1}},    // no tension level: the component's stem
                        {3, 12, -1, {1}},
                        {4, 1, 2, {0, 3}}};    // no position, then a position
  for (const Case& c : cases) {
    HelixPositionIdentifier ids(c.ilay, c.iht, c.it);
    for (const int ipos : c.positions) {
      SCOPED_TRACE(::testing::Message() << c.ilay << " " << c.iht << " " << c.it << " " << ipos);
      std::string& text = ids.at(ipos);
      EXPECT_EQ(text, recio::trim_right(id(c.ilay, c.iht, c.it, ipos)));
      text.append("_sb3");  // what a caller appends does not reach the next identifier
    }
  }
}

// Two tension levels and three curvature levels: records of four words (the minimum). A
// cylinder series over tension and a helix series over curvature, then the finish.
TEST_F(ResultDatabase, TheFilesHoldTheGridsTheSeriesAndRecordOneAsOthersReadThem) {
  WorkingFolder folder("result_database");
  set_model();
  const std::vector<double> tgrid = {1.0e5, 2.0e5};
  const std::vector<double> cgrid = {0.0, 0.05, 0.1};
  // -9 is no status expected here, so a call that fails to set the status is noticed.
  int status = -9;
  OPEN_RESULT_DATABASE(tgrid.data(), 2, cgrid.data(), 3, kMessages, status);
  ASSERT_EQ(status, 0);
  const std::vector<double> cylinder = {-1.0e6, 3.3e6};
  const std::vector<double> helix = {1.0e8, 1.25e8, 0.1};  // 0.1 is rounded to single
  APPEND_RESULT_RECORD("cylinder_layer1_axi_outer_sr", cylinder.data(), 2, kMessages, status);
  ASSERT_EQ(status, 0);
  // The identifier is passed with its padding, yet its line in the key file ends right after
  // "ipos1": the trailing blanks are not written.
  APPEND_RESULT_RECORD(id(2, 1, 1, 1), helix.data(), 3, kMessages, status);
  ASSERT_EQ(status, 0);
  // The padding has to go before the suffix is added; otherwise "_sa" would stand after the
  // blanks, from character 81 on.
  std::string sa = std::string(recio::trim_right(id(2, 1, 1, 1))) + "_sa";
  APPEND_RESULT_RECORD(sa, helix.data(), 3, kMessages, status);
  ASSERT_EQ(status, 0);
  FINISH_RESULT_DATABASE(kMessages, status);
  ASSERT_EQ(status, 0);
  // The finish has to close both units, since the files are opened again by name below.
  EXPECT_FALSE(recio::unit_is_open(100));
  EXPECT_FALSE(recio::unit_is_open(101));

  const std::vector<unsigned char> db = bytes("result_database.db");
  // Record 1 is the header, 2 the tension grid, 3 the curvature grid, and 4 to 6 are the three
  // series in the order they were appended. The size is asserted because the word reads below rely
  // on it.
  ASSERT_EQ(db.size(), 6u * 16u);  // six records of four words
  // The header needs four words, which is why the record length is 4 although the longer grid has
  // only 3 values.
  EXPECT_EQ(word_int(db, 0), 4);   // record length
  EXPECT_EQ(word_int(db, 1), 6);   // last record
  EXPECT_EQ(word_int(db, 2), 2);   // NT
  EXPECT_EQ(word_int(db, 3), 3);   // NCURV
  // Word 4 is the first word of record 2, as the records before it take 1 * 4 words.
  EXPECT_EQ(word_float(db, 4), 1.0e5f);
  EXPECT_EQ(word_float(db, 5), 2.0e5f);
  EXPECT_EQ(word_int(db, 6), 0);  // the unused rest of record 2
  EXPECT_EQ(word_int(db, 7), 0);
  // Word 10 is the third word of record 3, 2 * 4 + 2. The exact comparison holds because the
  // double 0.1 is rounded to the same single value as the literal 0.1f.
  EXPECT_EQ(word_float(db, 10), 0.1f);
  // Words 12 and 22 are the first value of record 4 (3 * 4 + 0) and the third of record 6 (5 * 4 +
  // 2), so the cylinder series and the last helix series are both where the key file says.
  EXPECT_EQ(word_float(db, 12), -1.0e6f);
  EXPECT_EQ(word_float(db, 22), 0.1f);

  const std::string key = file_text("result_database.key");
  // Lines with a leading apostrophe are description; the five without one stand for records 2 to
  // 6, so their order must follow the order of writing. The ihcomp numbers count places within the
  // layer: "wire B" is component 2 of the model but ihcomp 1 of layer 3. Layer 4 has no components
  // and gets no line. "wire C" with 74 x is the identifier cut to 80 characters.
  const std::string header =
      "'Layer no:   1     Cylinder layer. Identifier :     inner liner\n"
      "'Layer no:   2     Helix layer \n"
      "'                  ihcomp :   1    identifier :     wire A\n"
      "'Layer no:   3     Helix layer \n"
      "'                  ihcomp :   1    identifier :     wire B\n"
      "'                  ihcomp :   2    identifier :     wire C" + std::string(74, 'x') + "\n"
      "'----------------------------------------------------------------------------\n"
      "'axi_outer_sr: Cylinder outer wall, axi-symmetric, radial stress\n"
      "'axi_outer_sh: Cylinder outer wall, axi-symmetric, hoop stress\n"
      "'axi_outer_sa: Cylinder outer wall, axi-symmetric, axial stress\n"
      "'axi_inner_sr: Cylinder inner wall, axi-symmetric, radial stress\n"
      "'axi_inner_sh: Cylinder inner wall, axi-symmetric, hoop stress\n"
      "'axi_inner_sa: Cylinder inner wall, axi-symmetric, axial stress\n"
      "'sa     : Helix, axi-symmetric+bending, axial stress\n"
      "'sb2    : Helix, axi-symmetric+bending, x2=1 ,x2-bending stress\n"
      "'sb3    : Helix, axi-symmetric+bending, x3=1 ,x3-bending stress\n"
      "'axi_sa : Helix, axi-symmetric, axial stress\n"
      "'axi_sb3: Helix, axi-symmetric, x3=1 ,x3-bending stress\n"
      "'it##     : Tension level ##\n"
      "'ipos##   : Helix position  ##\n"
      "'layer##  : Layer no  ##\n"
      "'ihcomp## : Helix component no  ##\n"
      "'Helix axi-symmetric+bending response is stored as function of curvatue\n"
      "'Helix axi-symmetric response is stored as function of tension\n"
      "'Cylinder response is stored as function of tension\n"
      "'----------------------------------------------------------------------------\n"
      " effective tension\n"
      " curvature\n"
      "cylinder_layer1_axi_outer_sr\n"
      "layer2_ihcomp1_it1_ipos1\n"
      "layer2_ihcomp1_it1_ipos1_sa\n";
  EXPECT_EQ(key, header);

  // Through the store reader: the quoted header lines are comments, so the identifiers name
  // records 2 on.
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  ASSERT_EQ(recio::open_unit(82, "result_database.key", old), 0);
  // NATLIN only counts the identifiers, and it reads through the file to do so; the rewind lets
  // RATLIN start from the top and fetch them. The count is asserted since the lists below are
  // sized for five.
  int nid = 0, lines = 0;
  NATLIN(82, nid, lines, kMessages, status);
  ASSERT_EQ(nid, 5);
  recio::rewind_unit(82);
  std::vector<std::string> ids(5, std::string(80, ' '));
  RATLIN(82, ids.data(), 5, nid, lines, kMessages, status);
  ASSERT_EQ(status, 0);
  // The reader is not told the record length: irecl comes back from the open and has to equal the
  // header's first word.
  int irecl = 0;
  OPEN_EXDAF2("result_database.db", 81, irecl, kMessages, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(irecl, 4);
  // The -9 marks places that a read leaves unfilled.
  std::vector<float> v(3, -9.0f);
  // Found without the leading blank that the grid name has in the key file.
  RTSDAF(ids.data(), 5, "curvature", 3, 81, v.data(), status, kMessages);
  EXPECT_EQ(v, (std::vector<float>{0.0f, 0.05f, 0.1f}));
  RTSDAF(ids.data(), 5, "layer2_ihcomp1_it1_ipos1_sa", 3, 81, v.data(), status, kMessages);
  EXPECT_EQ(v, (std::vector<float>{1.0e8f, 1.25e8f, 0.1f}));
  RTSDAF(ids.data(), 5, "cylinder_layer1_axi_outer_sr", 2, 81, v.data(), status, kMessages);
  EXPECT_EQ(v[1], 3.3e6f);
  EXPECT_EQ(messages_->text(), "");
}

// With no series the last record is 3, the curvature grid. Here the tension grid sets the record
// length: 7 values exceed both the 5 curvatures and the minimum of 4, so a record takes 7 * 4 = 28
// bytes and the file 84.
TEST_F(ResultDatabase, AModelWithoutSeriesGivesTheGridRecordsOnly) {
  WorkingFolder folder("result_database");
  const std::vector<double> tgrid(7, 1.0), cgrid(5, 2.0);
  int status = -9;
  OPEN_RESULT_DATABASE(tgrid.data(), 7, cgrid.data(), 5, kMessages, status);
  // The status of the open needs no check of its own, as a finish after a failed open fails too.
  FINISH_RESULT_DATABASE(kMessages, status);
  ASSERT_EQ(status, 0);
  const std::vector<unsigned char> db = bytes("result_database.db");
  ASSERT_EQ(db.size(), 3u * 28u);
  EXPECT_EQ(word_int(db, 0), 7);
  EXPECT_EQ(word_int(db, 1), 3);
  EXPECT_EQ(word_int(db, 2), 7);
  EXPECT_EQ(word_int(db, 3), 5);
  EXPECT_TRUE(file_text("result_database.key").ends_with("---\n effective tension\n curvature\n"));
}

// Never having opened a database is not an error, unlike having failed to open one: the calls
// return status 0 and create no file.
TEST_F(ResultDatabase, AppendsWhileTheDatabaseIsNotOpenDoNothing) {
  WorkingFolder folder("result_database");
  const double v[3] = {1, 2, 3};
  int status = -9;
  APPEND_RESULT_RECORD("x", v, 3, kMessages, status);
  EXPECT_EQ(status, 0);
  FINISH_RESULT_DATABASE(kMessages, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists("result_database.db"));
}

// The failure is remembered: the append and the finish report -1 again instead of passing for
// calls without an open database, which would return 0.
TEST_F(ResultDatabase, ADatabaseThatCannotBeOpenedFailsWithEveryLaterCall) {
  WorkingFolder folder("result_database");
  std::filesystem::create_directory("result_database.db");  // no file can be opened there
  const double v[4] = {1, 2, 3, 4};
  int status = 0;
  OPEN_RESULT_DATABASE(v, 4, v, 4, kMessages, status);
  EXPECT_EQ(status, -1);
  EXPECT_NE(messages_->text().find("     ** Error in routine OPEN_RESULT_DATABASE **\n"
                                   "     File open Error\n"
                                   "     File name.....: result_database.db\n"),
            std::string::npos)
      << messages_->text();
  APPEND_RESULT_RECORD("x", v, 4, kMessages, status);
  EXPECT_EQ(status, -1);
  FINISH_RESULT_DATABASE(kMessages, status);
  EXPECT_EQ(status, -1);
}

// A series whose value a 4-byte real cannot hold (beyond its range, or no number) fails the
// database naming the series and the value: nothing of it is written, later calls fail too.
TEST_F(ResultDatabase, AValueBeyondTheRealsFailsTheDatabaseNamingIt) {
  struct Case {
    double value;
    const char* first_line;
  };
  // -1.0e39 is finite as a double but beyond the largest single value, about 3.4e38 in magnitude;
  // the message prints it with a leading zero, as -0.10000E+40. A NaN has no magnitude to report,
  // so its message leaves the value out.
  for (const Case& c :
       {Case{-1.0e39, "     The value of a result database series, -0.10000E+40, is beyond the range of "
                      "the 4-byte reals of the result files\n"},
        Case{std::numeric_limits<double>::quiet_NaN(),
             "     The value of a result database series is not a finite number\n"}}) {
    // Each case needs a clean start, as the first leaves the database failed and its message
    // captured. The old capture is dropped explicitly because an assignment alone would build the
    // new one while the old still exists.
    messages_.reset();
    reset_run_state();
    messages_ = std::make_unique<UnitCapture>(kMessages);
    WorkingFolder folder("result_database");
    const double grid[2] = {0.0, 1.0};
    int status = 0;
    OPEN_RESULT_DATABASE(grid, 2, grid, 2, kMessages, status);
    ASSERT_EQ(status, 0);
    // The bad value comes second, after a good one, so the message must count from 1 and report
    // value number 2.
    const double series[2] = {2.0, c.value};
    APPEND_RESULT_RECORD("layer2_ihcomp1_it1_ipos3_sa", series, 2, kMessages, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(messages_->text(), std::string("\n     ** Error in routine APPEND_RESULT_RECORD **\n") +
                                     c.first_line +
                                     "     Series..............: layer2_ihcomp1_it1_ipos3_sa\n"
                                     "     Value number........: 2\n");
    EXPECT_EQ(file_text("result_database.key").find("layer2_ihcomp1"), std::string::npos);
    FINISH_RESULT_DATABASE(kMessages, status);
    EXPECT_EQ(status, -1);
  }
}

// A full disk under either name: the database file fails at its first record, the key
// file at the latest when it is closed.
TEST_F(ResultDatabase, AFailedWriteOfTheDatabaseFileIsAnError) {
  // The message names record 2, the tension grid, and not the header: record 1 holds the number of
  // the last record, which is not settled until the series are in.
  WorkingFolder folder("result_database");
  const FailingFile full("result_database.db");
  const double v[4] = {1, 2, 3, 4};
  int status = 0;
  OPEN_RESULT_DATABASE(v, 4, v, 4, kMessages, status);
  EXPECT_EQ(status, -1);
  EXPECT_NE(messages_->text().find("     ** Error in routine OPEN_RESULT_DATABASE **\n"
                                   "     Write error on result database file\n"
                                   "     File name.....: result_database.db\n"
                                   "     Record number.:        2\n"),
            std::string::npos)
      << messages_->text();
}

TEST_F(ResultDatabase, AFailedWriteOfTheKeyFileIsAnError) {
  WorkingFolder folder("result_database");
  const FailingFile full("result_database.key");
  const double v[4] = {1, 2, 3, 4};
  int status = 0;
  OPEN_RESULT_DATABASE(v, 4, v, 4, kMessages, status);
  // Buffering decides which call first meets the full disk, so the sequence goes on only while the
  // status is 0, and the checks below accept a failure from any of the three calls.
  if (status == 0) APPEND_RESULT_RECORD("x", v, 4, kMessages, status);
  if (status == 0) FINISH_RESULT_DATABASE(kMessages, status);
  EXPECT_EQ(status, -1);
  EXPECT_NE(messages_->text().find("     Write error on result database key file\n"
                                   "     File name.....: result_database.key\n"),
            std::string::npos)
      << messages_->text();
}

}  // namespace
