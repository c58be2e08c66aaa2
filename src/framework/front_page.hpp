#pragma once
// The front page at the head of the message log: the family banner, the program name in
// block letters inside a box of asterisks, the title and the run's identification block.
#include <string_view>

// What the identification block says of the run beyond the program's identity texts: the
// build of the program (as "quelta -v" shows it) and the main input file as the command line
// names it (empty: no entry).
struct FrontPageRun {
  std::string_view build;
  std::string_view main_input;
};

// Composes the page for PAGEFORMAT ("NONE", "SHORT", "SHORT/SMALL", "NARROW",
// "NARROW/SMALL", "LONG", "WIDE"; anything else the long page in a batch run and the short
// one otherwise) and writes it to UNIT. The build stands beside the user, the main input on a
// line of its own below the installation.
void WRITE_FRONT_PAGE(int unit, std::string_view name, std::string_view title,
                      std::string_view version, std::string_view implupd, std::string_view notes,
                      std::string_view reldate, std::string_view pageformat,
                      const FrontPageRun& run);
