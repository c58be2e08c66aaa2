// The table of unit numbers: no two owners of one number are open at the same time, every
// fixed unit number of the sources is in the table, and the table lists every number it defines.
#include "framework/settings/unit_numbers.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace unit_table;

// Pairs of owners that share a number while both may hold it: in a step that both run in,
// unless both open and close it in turn there, or one is the message log that gives way.
std::vector<std::string> clashes(std::span<const UnitOwner> owners) {
  std::vector<std::string> found;
  for (size_t i = 0; i < owners.size(); ++i) {
    for (size_t j = i + 1; j < owners.size(); ++j) {
      const UnitOwner& a = owners[i];
      const UnitOwner& b = owners[j];
      if (a.unit != b.unit || (a.steps & b.steps) == 0) continue;
      if (a.holding == UnitHolding::GivesWay || b.holding == UnitHolding::GivesWay) continue;
      if (a.holding == UnitHolding::InTurn && b.holding == UnitHolding::InTurn) continue;
      found.push_back(std::to_string(a.unit) + ": " + std::string(a.name) + " and " +
                      std::string(b.name));
    }
  }
  return found;
}

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::filesystem::path kSources = std::filesystem::path(QUELTA_SOURCE_DIR) / "src";
const std::filesystem::path kTable = kSources / "framework/settings/unit_numbers.hpp";

TEST(UnitNumbers, NoTwoOwnersOfANumberMeet) {
  EXPECT_EQ(clashes(kUnitOwners), std::vector<std::string>{});
}

// The check itself, on small tables: what it must find and what it must let pass.
TEST(UnitNumbers, ClashCheckFindsOwnersThatMeet) {
  using H = UnitHolding;
  struct Case {
    const char* what;
    std::vector<UnitOwner> owners;
    size_t clashes;
  };
  const Case cases[] = {
      {"one step, both held through", {{90, "A", StressTabulation, H::Through},
                                       {90, "B", StressTabulation, H::Through}}, 1},
      {"steps overlap in one bit", {{90, "A", ShortTermFatigue | FatigueAnalysis, H::Through},
                                    {90, "B", FatigueAnalysis, H::InTurn}}, 1},
      {"whole run against any step", {{16, "A", WholeRun, H::Through},
                                      {16, "B", ModalDamping, H::Through}}, 1},
      {"different steps", {{90, "A", CrossSectionReading, H::Through},
                           {90, "B", TcpExtremeAnalysis, H::Through}}, 0},
      {"in turn within one step", {{108, "A", FatigueAnalysis, H::InTurn},
                                   {108, "B", FatigueAnalysis, H::InTurn}}, 0},
      {"the log gives way", {{101, "A", WholeRun, H::GivesWay},
                             {101, "B", ModalDamping, H::Through}}, 0},
      {"never called", {{109, "A", FatigueAnalysis, H::Through},
                        {109, "B", NeverCalled, H::Through}}, 0},
      {"different numbers", {{98, "A", FatigueAnalysis, H::Through},
                             {99, "B", FatigueAnalysis, H::Through}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(clashes(c.owners).size(), c.clashes) << c.what;
}

// Every number the table defines has its row, under the same name and number, once.
TEST(UnitNumbers, EveryDefinedNumberHasItsOwnerRow) {
  const std::string text = file_text(kTable);
  const std::regex definition(R"(inline constexpr int (\w+) = (\d+);)");
  std::map<std::string, int> defined;
  for (std::sregex_iterator m(text.begin(), text.end(), definition), end; m != end; ++m)
    defined[(*m)[1]] = std::stoi((*m)[2]);
  std::map<std::string, int> rows;
  for (const UnitOwner& o : kUnitOwners) {
    EXPECT_TRUE(rows.emplace(std::string(o.name), o.unit).second) << "two rows: " << o.name;
  }
  EXPECT_EQ(rows, defined);
  EXPECT_GT(defined.size(), 50u);
}

// A unit number defined or opened anywhere else in the sources bypasses the table.
TEST(UnitNumbers, NoUnitNumberOutsideTheTable) {
  const std::regex definition(R"(constexpr\s+int\s+\w*(UNIT|Unit|unit)\w*\s*=\s*\d+\s*;)");
  const std::regex literal_open(R"((open_unit|close_unit|rewind_unit)\(\s*\d)");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
    const std::filesystem::path& path = entry.path();
    // The platform's own numbers are status codes (kNoSuchUnit and the like), not units.
    if (!entry.is_regular_file() || path == kTable || path.parent_path() == kSources / "platform")
      continue;
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    const std::string text = file_text(path);
    if (std::regex_search(text, definition) || std::regex_search(text, literal_open))
      found.push_back(path.lexically_relative(kSources).string());
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
