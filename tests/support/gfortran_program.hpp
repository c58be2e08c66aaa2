#pragma once
// Compiles a Fortran program with gfortran in a folder and runs it there, for the tests that
// check this program's I/O against what gfortran writes and reads.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "file_text.hpp"

// Whether gfortran can be run on this machine.
inline bool have_gfortran() { return std::system("gfortran --version >/dev/null 2>&1") == 0; }

struct GfortranRun {
  bool ok = false;      // compiled, and ran to an exit status of 0
  std::string output;   // what the program wrote on standard output
  std::string failure;  // when not ok: the step that failed and its messages
};

// Writes the source to <name>.f90 in the folder, compiles it with the options and runs it
// with the folder as its working folder.
inline GfortranRun run_gfortran(const std::filesystem::path& folder, const std::string& name,
                                std::string_view source, const std::string& options = "-O0") {
  write_file(folder / (name + ".f90"), source);
  const std::string in_folder = "cd '" + folder.string() + "' && ";
  GfortranRun run;
  if (std::system((in_folder + "gfortran " + options + " " + name + ".f90 -o " + name + " >" +
                   name + ".compile.log 2>&1").c_str()) != 0) {
    run.failure = "gfortran could not compile " + (folder / (name + ".f90")).string() + ":\n" +
                  file_text(folder / (name + ".compile.log"));
    return run;
  }
  const int status =
      std::system((in_folder + "./" + name + " >" + name + ".out 2>" + name + ".err").c_str());
  run.output = file_text(folder / (name + ".out"));
  if (status != 0) {
    run.failure = "the gfortran program " + name + " failed:\n" + file_text(folder / (name + ".err"));
    return run;
  }
  run.ok = true;
  return run;
}
