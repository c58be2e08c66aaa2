// The input reference's utilisations of its composite pipe: tcp.inp as it stands, with the
// changes to tcp.csd that the reference names for two pairs of thinner plies, and with all
// of them but the last (the cover left where it was).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The text with every whole run of blank-separated words `from` on a line made `to`.
std::string with_words_replaced(const std::string& text, const std::string& from,
                                const std::string& to) {
  std::string result;
  int replaced = 0;
  for (const std::string& line : text_lines(text)) {
    std::string padded = " " + line + " ";
    for (size_t at = padded.find(" " + from + " "); at != std::string::npos;
         at = padded.find(" " + from + " ", at + to.size() + 1)) {
      padded.replace(at + 1, from.size(), to);
      ++replaced;
    }
    result += padded.substr(1, padded.size() - 2) + "\n";
  }
  EXPECT_EQ(replaced, 1) << "\"" << from << "\" stands once in tcp.csd";
  return result;
}

// The largest utilisations of fibre tensile and matrix failure of the run's result interface.
std::pair<double, double> utilisations(const fs::path& folder) {
  const QueltaRun run = run_quelta(folder, {"-b", "tcp.inp"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const std::string interface = file_text(folder / "Quelta_result_interface.txt");
  // The deterministic utilisation of the one condition and case after a limit state's name.
  const auto after = [&](const std::string& limit_state) {
    const size_t at = interface.find("\n" + limit_state + "\n");
    if (at == std::string::npos) return -1.0;
    const std::vector<std::string> lines = text_lines(interface.substr(at + 1));
    std::istringstream values(lines.size() > 2 ? lines[2] : "");
    int condition = 0, load_case = 0;
    double deterministic = -1.0;
    values >> condition >> load_case >> deterministic;
    return deterministic;
  };
  return {after("Fibre tensile failure"), after("Matrix failure")};
}

TEST(CompositePipeDoc, TheUtilisationsOfTheExampleAndOfItsNamedChanges) {
  const std::string reference = file_text(kReference);
  const size_t paragraph = reference.find("The run ends with the largest utilisations");
  ASSERT_NE(paragraph, std::string::npos);
  const std::string text = reference.substr(paragraph, reference.find("\n\n", paragraph) - paragraph);
  // The figures in their order: the example, the thinner plies, the cover left in place.
  std::vector<std::pair<std::string, std::string>> figures;
  const std::regex figure(R"(([0-9.]+)\s+for\s+fibre\s+tensile\s+failure\s+and\s+([0-9.]+)\s+for\s+matrix)");
  for (std::sregex_iterator m(text.begin(), text.end(), figure), end; m != end; ++m)
    figures.emplace_back((*m)[1], (*m)[2]);
  ASSERT_EQ(figures.size(), 3u) << text;
  // The changes: "`new` for `old`", in their order.
  std::vector<std::pair<std::string, std::string>> changes;
  const std::regex change(R"(`([^`]+)` for\s+`([^`]+)`)");
  for (std::sregex_iterator m(text.begin(), text.end(), change), end; m != end; ++m)
    changes.emplace_back((*m)[2], (*m)[1]);
  ASSERT_EQ(changes.size(), 3u) << text;

  ScratchFolder folder("composite_pipe_doc");
  const std::string model = write_markdown_examples(kReference, folder.path()).at("tcp.csd");
  for (size_t variant = 0; variant < figures.size(); ++variant) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    // All changes for the thinner plies; the cover's radius (the last) not for the gap.
    const size_t n = variant == 0 ? 0 : variant == 1 ? changes.size() : changes.size() - 1;
    std::string csd = model;
    for (size_t k = 0; k < n; ++k) csd = with_words_replaced(csd, changes[k].first, changes[k].second);
    write_file(folder.path() / "tcp.csd", csd);
    const auto [tensile, matrix] = utilisations(folder.path());
    const auto& [stated_tensile, stated_matrix] = figures[variant];
    EXPECT_NEAR(tensile, std::stod(stated_tensile), last_digit_tolerance(stated_tensile));
    EXPECT_NEAR(matrix, std::stod(stated_matrix), last_digit_tolerance(stated_matrix));
  }
}

}  // namespace
