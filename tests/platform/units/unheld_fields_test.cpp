// Fields that do not hold their values. In a listing a finite value too wide for its field is
// written in full: the value as gfortran writes it in a field wide enough, after one blank where
// it would touch the text before it. In any other file the field keeps its columns and its
// asterisks, and is noted with the file, the column, the edit and the record; so is an Infinity
// or a NaN in any file, and in a text formatted in memory. Integer fields whose asterisks are
// kept (IntegerAsterisksKept) stay as they are and are not noted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/layout.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

class UnheldFields : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  ScratchFolder folder_{"unheld_fields"};
  recio::UnheldFieldWatch watch_;
};

// A value too wide for its field (or one that fits), in a record of text, the field and a field
// after it; the same record with room for the value; the value as a Fortran literal.
struct WideCase {
  const char* edit_list;
  const char* wide_list;
  size_t field_start;  // the field's first column (from 0)
  const char* literal;
  double value;
  bool real;  // written as a REAL, else as a DOUBLE
};

const std::vector<WideCase>& wide_cases() {
  static const std::vector<WideCase> cases = {
      {"('Tension...: ',F8.3,I3)", "('Tension...: ',F60.3,I3)", 12, "1.0e38", 1.0e38, true},
      {"('Tension...: ',F8.3,I3)", "('Tension...: ',F60.3,I3)", 12, "-123456.75d0", -123456.75, false},
      {"(2X,F5.1,I3)", "(2X,F60.1,I3)", 2, "99999.5", 99999.5, true},
      {"(E7.2,I3)", "(E60.2,I3)", 0, "-1.5d-10", -1.5e-10, false},
      {"('G=',G8.3,I3)", "('G=',G60.3,I3)", 2, "-1.25e20", -1.25e20, true},
      {"('F=',F12.5,I3)", "('F=',F12.5,I3)", 2, "0.5d0", 0.5, false},  // fits: as it is
  };
  return cases;
}

std::string format(const char* edit_list, const WideCase& c, bool listing, std::string_view file = {}) {
  std::vector<std::string> records;
  const recio::Item items[] = {c.real ? recio::Item(static_cast<float>(c.value)) : recio::Item(c.value),
                               recio::Item(int32_t{7})};
  recio::format_records(edit_list, items, records, recio::RecordDestination{file, listing});
  return records.empty() ? std::string() : records.front();
}

// The record gfortran writes with the field wide enough, its value moved left to the text
// before it, with one blank between where that text ends in no blank.
std::string in_full(const std::string& wide_record, size_t field_start) {
  std::string record = wide_record;
  const size_t digits = record.find_first_not_of(' ', field_start);
  const size_t keep = field_start > 0 && record[field_start - 1] != ' ' ? 1 : 0;
  record.erase(field_start + keep, digits - field_start - keep);
  return record;
}

TEST_F(UnheldFields, AListingWritesAWideValueInFullAsGfortranDoesInAWideField) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  std::string source = "program wide\n  implicit none\n";
  for (const WideCase& c : wide_cases()) {
    source += std::string("  write(*, \"") + c.wide_list + "\") " + c.literal + ", 7\n";
    source += std::string("  write(*, \"") + c.edit_list + "\") " + c.literal + ", 7\n";
  }
  source += "end program\n";
  const GfortranRun run = run_gfortran(folder_.path(), "wide", source);
  ASSERT_TRUE(run.ok) << run.failure;
  const std::vector<std::string> lines = text_lines(run.output);
  ASSERT_EQ(lines.size(), 2 * wide_cases().size());
  watch_.take();
  for (size_t k = 0; k < wide_cases().size(); ++k) {
    const WideCase& c = wide_cases()[k];
    SCOPED_TRACE(c.edit_list);
    const std::string& wide = lines[2 * k];
    const std::string& narrow = lines[2 * k + 1];
    EXPECT_EQ(format(c.edit_list, c, false), narrow);
    EXPECT_EQ(format(c.edit_list, c, true),
              narrow.find('*') == std::string::npos ? narrow : in_full(wide, c.field_start));
  }
  watch_.take();
}

TEST_F(UnheldFields, OtherFilesKeepTheAsterisksAndNoteTheField) {
  const WideCase c{"('Tension...: ',F8.3,I3)", "", 12, "", 1.0e10, false};
  watch_.take();
  EXPECT_EQ(format(c.edit_list, c, true), "Tension...: 10000000000.000  7");
  EXPECT_FALSE(watch_.take().has_value());

  EXPECT_EQ(format(c.edit_list, c, false, "curve.dat"), "Tension...: ********  7");
  format("(2X,F8.3,I3)", c, false, "other.dat");  // a second one: counted, not kept
  const auto noted = watch_.take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->count, 2);
  EXPECT_EQ(noted->first.value, recio::UnheldValue::TooWide);
  EXPECT_EQ(noted->first.file, "curve.dat");
  EXPECT_EQ(noted->first.record, "Tension...: ********");
  EXPECT_EQ(noted->first.column, 13u);
  EXPECT_EQ(noted->first.edit, "F8.3");
  EXPECT_FALSE(watch_.take().has_value());
}

TEST_F(UnheldFields, AnInfinityOrANaNIsNotedInEveryFileAndInMemory) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct NotFinite {
    const char* edit_list;
    recio::Item item;
    bool listing;
    const char* file;
    const char* record;  // up to and with the field
    const char* edit;
  };
  const std::vector<NotFinite> cases = {
      {"(2X,F10.3)", recio::Item(nan), true, "modes.lis", "         NaN", "F10.3"},
      {"(E12.4)", recio::Item(-inf), false, "modes.plo", "   -Infinity", "E12.4"},
      {"('x',G10.3)", recio::Item(inf), false, "", "x  Infinity", "G10.3"},
      {"(I3,F2.1)", recio::Item(nan), true, "a.log", "", ""},  // the edit does not suit
  };
  for (const NotFinite& c : cases) {
    SCOPED_TRACE(c.edit_list);
    watch_.take();
    std::vector<std::string> records;
    const recio::Item items[] = {c.item};
    recio::format_records(c.edit_list, items, records, recio::RecordDestination{c.file, c.listing});
    const auto noted = watch_.take();
    if (*c.edit == '\0') {
      EXPECT_FALSE(noted.has_value());
      continue;
    }
    ASSERT_TRUE(noted.has_value());
    EXPECT_EQ(noted->first.value, recio::UnheldValue::NotFinite);
    EXPECT_EQ(noted->first.file, c.file);
    EXPECT_EQ(noted->first.record, c.record);
    EXPECT_EQ(noted->first.edit, c.edit);
  }
  // List-directed output.
  const double values[] = {1.0, nan};
  const std::string record = recio::free_format_record(std::vector<recio::Item>{std::span<const double>(values)},
                                                       recio::RecordDestination{"ts_bending_stress.dat", false});
  const auto noted = watch_.take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->first.edit, "list-directed");
  EXPECT_EQ(noted->first.file, "ts_bending_stress.dat");
  EXPECT_EQ(noted->first.record, record);
}

TEST_F(UnheldFields, KeptIntegerAsterisksAreNeitherWidenedNorNoted) {
  watch_.take();
  std::vector<std::string> records;
  const recio::Item items[] = {recio::Item(int32_t{123}), recio::Item(int32_t{4})};
  {
    const recio::IntegerAsterisksKept kept;
    recio::format_records("('Layer ',I2,I2)", items, records, recio::RecordDestination{"quelta.log", true});
    EXPECT_EQ(records.front(), "Layer ** 4");
    recio::format_records("('Layer ',I2,I2)", items, records, recio::RecordDestination{"curves.dat", false});
    EXPECT_EQ(records.front(), "Layer ** 4");
    EXPECT_FALSE(watch_.take().has_value());
  }
  recio::format_records("('Layer ',I2,I2)", items, records, recio::RecordDestination{"quelta.log", true});
  EXPECT_EQ(records.front(), "Layer 123 4");
  recio::format_records("(I2,I2)", items, records, recio::RecordDestination{"quelta.log", true});
  EXPECT_EQ(records.front(), "123 4");
  EXPECT_FALSE(watch_.take().has_value());
  recio::format_records("('Layer ',I2,I2)", items, records, recio::RecordDestination{"curves.dat", false});
  EXPECT_EQ(records.front(), "Layer ** 4");
  EXPECT_TRUE(watch_.take().has_value());
}

TEST_F(UnheldFields, ACheckBeforeAWriteNotesNothing) {
  watch_.take();
  EXPECT_TRUE(recio::fields_hold("(F5.3)", 9.9994f));
  EXPECT_FALSE(recio::fields_hold("(F5.3)", 9.9996f));  // rounds to 10.000
  EXPECT_FALSE(recio::fields_hold("(F5.3)", -1.0));     // "-1.000"
  EXPECT_TRUE(recio::fields_hold("(F5.3)", -0.5));      // "-.500"
  EXPECT_FALSE(recio::fields_hold("(I4)", int32_t{10000}));
  EXPECT_FALSE(recio::fields_hold("(G12.5)", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(recio::fields_hold("(2X,F8.3,I2)", 1.0f, int32_t{100}));
  EXPECT_FALSE(watch_.take().has_value());
}

TEST_F(UnheldFields, AUnitWritesAsItsOpenSays) {
  const std::string listing = folder_.file("run.lis");
  const std::string curves = folder_.file("run.dat");
  ASSERT_EQ(recio::open_unit(20, listing, {.status = recio::FileStatus::Replace, .listing = true}), 0);
  ASSERT_EQ(recio::open_unit(21, curves, {.status = recio::FileStatus::Replace}), 0);
  watch_.take();
  recio::write(20, "(5X,'Count.: ',I4)", int32_t{123456});
  recio::write(21, "(5X,'Count.: ',I4)", int32_t{123456});
  recio::close_unit(20);
  recio::close_unit(21);
  EXPECT_EQ(file_text(listing), "     Count.: 123456\n");
  EXPECT_EQ(file_text(curves), "     Count.: ****\n");
  const auto noted = watch_.take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->count, 1);
  EXPECT_EQ(noted->first.file, curves);
  EXPECT_EQ(noted->first.column, 14u);
}

// Each piece of work (a read, a step) has its own watch: a field belongs to the work that wrote
// it, never to the work that looks next.
TEST(UnheldFieldWatch, AFieldBelongsToTheWatchItWasWrittenIn) {
  const auto write_wide = [](const char* file) {
    std::vector<std::string> records;
    const recio::Item items[] = {recio::Item(int32_t{10000})};
    recio::format_records("(I4)", items, records, recio::RecordDestination{file, false});
  };
  write_wide("before.dat");  // no watch: no work answers for it, and none finds it later
  recio::UnheldFieldWatch step;
  {
    recio::UnheldFieldWatch read;
    write_wide("read.dat");
    const auto noted = read.take();
    ASSERT_TRUE(noted.has_value());
    EXPECT_EQ(noted->first.file, "read.dat");
  }
  EXPECT_FALSE(step.take().has_value());
  {
    recio::UnheldFieldWatch read;  // ends without a look: the step answers for its fields
    write_wide("unchecked.dat");
    write_wide("unchecked.dat");
  }
  write_wide("step.dat");
  const auto noted = step.take();
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->first.file, "unchecked.dat");
  EXPECT_EQ(noted->count, 3);
  EXPECT_FALSE(step.take().has_value());
}

}  // namespace
