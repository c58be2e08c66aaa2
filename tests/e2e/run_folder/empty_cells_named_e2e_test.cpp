// Empty cells that a sheet saved whole puts before a name or a type word, in copies of gallery
// runs: a key file's identifier a cell further on names another identifier than the one asked
// for, and a type word a cell further on leaves an empty type word; each refusal names the line
// and the cells beside its own reason. Every earlier result stays as it was. (Cells after them
// are passed over: spreadsheet_rows_e2e_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");

const std::string kKeyRead = "Read global response key files";

class EmptyCellsNamedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(EmptyCellsNamedTest, AreNamedWithTheirLineBesideTheReason) { expect_broken_rule_refused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cells, EmptyCellsNamedTest,
    ::testing::Values(
        broken_line("KeyFileIdentifierAfterEmptyCells", kRiserFatigue, "hs1_tp6.key", "ky_bsr_root", ",,ky_bsr_root",
                    "Identifier not found in global response key file\n     File name.....: hs1_tp6.key\n"
                    "     Identifier....: ky_bsr_root\n     Asked for by..: load case 1, y-curvature\n"
                    "     Named in......: line 41 of riser_fatigue.fat\n"
                    "     Line 2 of the key file: ,,ky_bsr_root is ky_bsr_root with empty cells, from the comma at "
                    "column 1: write the identifier alone, without commas",
                    kKeyRead),
        broken_line("KeyFileIdentifierAfterAnEmptyCell", kExtreme, "sea_2.key", "te", " , te",
                    "Line 4 of the key file: , te is te with empty cells, from the comma at column 2: write the "
                    "identifier alone, without commas",
                    kKeyRead),
        broken_line("TypeWordACellFurtherOn", kRiser, "flexible_pipe.csd", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
                    ",RECTANGULAR,0.025,0.007,1.93e11,7.4e10",
                    "Uknown vererul layer type\n     The cell at column 1 is empty: the type word is missing",
                    "Read cross-section data from file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
