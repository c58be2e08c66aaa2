#pragma once
// Fuzz targets that run the whole program on a gallery run with one of its files mutated.
#include <string>

#include "../support/fuzz_program.hpp"
#include "../support/gallery_files.hpp"

// The run of main_input in the gallery entry, with `mutated` (a file of the entry) mutated.
inline fuzz::Target gallery_program_target(std::string name, const std::string& entry,
                                           const std::string& main_input, const std::string& mutated) {
  fuzz::Target t;
  t.name = std::move(name);
  t.seeds = {gallery_input(gallery_folder() / entry, mutated)};
  t.text.path_safe = true;
  t.check = [main_input](const fuzz::Input&) { return fuzz::run_program(main_input); };
  return t;
}
