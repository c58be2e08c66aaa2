// The names of a folder's entries as the system lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/scratch_folder.hpp"
#include "platform/folder_names.hpp"

namespace {

TEST(FolderNames, ListsEveryEntryButTheFolderAndItsParentAndNothingOfAFolderNotThere) {
  ScratchFolder scratch("folder_names");
  // A leading dot and blanks in a name must not hide or split an entry.
  for (const char* name : {"s_n_curves.ts", ".hidden", "a file with blanks"})
    std::ofstream(scratch.path() / name) << "x\n";
  std::filesystem::create_directory(scratch.path() / "inner");
  std::vector<std::string> names = recio::folder_names(scratch.path().string());
  // The system lists entries in no set order, so they are sorted before the comparison; '.' sorts
  // before the letters.
  std::sort(names.begin(), names.end());
  // Equality of the whole list also fails on "." or "..", or on a name given with its path.
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a file with blanks", "inner", "s_n_curves.ts"}));
  EXPECT_TRUE(recio::folder_names((scratch.path() / "none").string()).empty());
}

}  // namespace
