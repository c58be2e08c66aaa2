// The README's section on the command line, tried against runs: what a batch run writes to
// standard output (nothing but the tables it names), what -h, -v and -d leave of an earlier
// run, the message log kept by every run, and the folder named for a main input that is not
// there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReadme = fs::path(QUELTA_SOURCE_DIR) / "README.md";
const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

TEST(CommandLineDoc, ABatchRunShowsOnlyTheTablesTheReadmeNames) {
  ScratchFolder folder("batch_screen");
  write_markdown_examples(kReference, folder.path());
  // An analysis that names none of them leaves standard output empty.
  const QueltaRun quiet = run_quelta(folder.path(), {"-b", "pipe_tabulation.inp"});
  EXPECT_EQ(quiet.exit_status, 0) << quiet.errors;
  EXPECT_EQ(quiet.screen, "");

  // The bitumen bending's summary table, as the log has it.
  const QueltaRun bitumen = run_quelta(folder.path(), {"-b", "pipe_helix_bending.inp"});
  EXPECT_EQ(bitumen.exit_status, 0) << bitumen.errors;
  ASSERT_NE(bitumen.screen.find("SFMAX/SSMAX"), std::string::npos) << bitumen.screen;
  EXPECT_NE(file_text(folder.path() / "quelta.log").find(bitumen.screen), std::string::npos);

  // The uncertainty assessment's lines.
  write_file(folder.path() / "uncertain.dat",
             "UNCERTAINTY ASSESSMENT\n5 1234\n" + file_text(folder.path() / "pipe_conditions.dat"));
  std::string input = file_text(folder.path() / "pipe_fatigue.inp");
  input.replace(input.find("pipe_conditions.dat"), 19, "uncertain.dat");
  write_file(folder.path() / "uncertain.inp", input);
  const QueltaRun uncertain = run_quelta(folder.path(), {"-b", "uncertain.inp"});
  EXPECT_EQ(uncertain.exit_status, 0) << uncertain.errors;
  EXPECT_TRUE(uncertain.screen.starts_with(" IUALT=           1\n")) << uncertain.screen;
  for (const char* line : {" NR=", " NPART=", " PRNR=", " icdf=           1   pcdf="})
    EXPECT_NE(uncertain.screen.find(line), std::string::npos) << line;

  // The size the README gives of the gallery's bitumen bending table.
  const std::string readme = file_text(kReadme);
  std::smatch size;
  ASSERT_TRUE(std::regex_search(
      readme, size,
      std::regex(R"(`umbilical_bitumen_bending`\s+of\s+the\s+gallery\s+prints\s+([0-9,]+)\s+bytes)")))
      << "the README gives the size of the bitumen bending's table";
  const fs::path entry = gallery_folder() / "umbilical";
  for (const auto& f : fs::directory_iterator(entry))
    fs::copy_file(f.path(), folder.path() / f.path().filename(), fs::copy_options::overwrite_existing);
  const QueltaRun gallery = run_quelta(folder.path(), {"-b", "umbilical_bitumen_bending.inp"});
  EXPECT_EQ(gallery.exit_status, 0) << gallery.errors;
  EXPECT_EQ(std::to_string(gallery.screen.size()),
            std::regex_replace(size[1].str(), std::regex(","), ""));
}

TEST(CommandLineDoc, HelpVersionAndDescriptionReplaceTheRecordAndEveryRunKeepsTheMessageLog) {
  ScratchFolder folder("options_record");
  write_markdown_examples(kReference, folder.path());
  for (const char* option : {"-h", "-v", "-d", "-x"}) {
    SCOPED_TRACE(option);
    ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe.inp"}).exit_status, 0);
    for (const char* manager : {"Quelta_Manager_status.txt", "Quelta_Manager_result_interface.txt"})
      write_file(folder.path() / manager, "an earlier run's\n");
    const std::string message_log = file_text(folder.path() / "QUELTA.MLG");
    const std::string plot = file_text(folder.path() / "quelta.plo");
    const QueltaRun r = run_quelta(folder.path(), {option});
    EXPECT_EQ(r.exit_status, std::string(option) == "-x" ? 2 : 0);
    // The record goes with the earlier log; the plot file and the message log stay, the
    // latter as the backup.
    for (const char* record : {"Quelta_result_interface.txt", "Quelta_Manager_status.txt",
                               "Quelta_Manager_result_interface.txt"})
      EXPECT_FALSE(fs::exists(folder.path() / record)) << record;
    EXPECT_EQ(file_text(folder.path() / "quelta.plo"), plot);
    EXPECT_EQ(file_text(folder.path() / "QUELTA.MLG.bak"), message_log);
  }
  // A second run of an analysis keeps the first one's message log too.
  const std::string message_log = file_text(folder.path() / "QUELTA.MLG");
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe.inp"}).exit_status, 0);
  EXPECT_EQ(file_text(folder.path() / "QUELTA.MLG.bak"), message_log);
}

TEST(CommandLineDoc, AMainInputNotFoundIsNamedWithTheFolderSearched) {
  // The README's example line, with its name and folder as patterns.
  std::smatch m;
  const std::string readme = file_text(kReadme);
  ASSERT_TRUE(std::regex_search(readme, m, std::regex(R"(\n    (quelta: cannot open the main input file .*)\n)")));
  std::string pattern = std::regex_replace(m[1].str(), std::regex(R"([()])"), R"(\$&)");
  pattern = std::regex_replace(pattern, std::regex("case\\.inp"), "(.+)");
  pattern = std::regex_replace(pattern, std::regex("/home/user/riser"), "(.+)");

  ScratchFolder folder("not_found");
  fs::create_directories(folder.path() / "runs");
  const QueltaRun r = run_quelta(folder.path(), {"-b", "runs/case.inp"});
  EXPECT_EQ(r.exit_status, 1);
  std::smatch line;
  ASSERT_TRUE(std::regex_match(r.errors, line, std::regex(pattern + "\n"))) << r.errors;
  EXPECT_EQ(line[1].str(), "runs/case.inp");
  EXPECT_EQ(fs::path(line[2].str()), fs::canonical(folder.path() / "runs"));
  const std::string log = file_text(folder.path() / "quelta.log");
  EXPECT_NE(log.find("Failed to open file runs/case.inp for reading.\nFolder........: " +
                     line[2].str() + "\nSystem reason.: No such file or directory\n"),
            std::string::npos)
      << log;
}

}  // namespace
