/*
 * Writes the fixed texts that COMMAND_LINE shows before it ends the run. Each goes to the unit the
 * caller passes, so the revision history can be written to the log and then to the screen by the
 * same code.
 */
#include "main/command_line_texts.hpp"

#include "framework/title_banner.hpp"
#include "platform/units.hpp"

// The options listed here are matched by hand to the letters that examine_command_line accepts, so
// a change to one needs the other. After "-b", a next argument that starts with "-" is taken as an
// option, not as the file name: "-b -h" prints this help.
void PRINT_COMMAND_LINE_OPTIONS(int unit) {
  recio::write(unit, "(/)");
  recio::write(unit, "(2X,A)", "Command line options:");
  recio::write(unit, "(2X,A)", " ");
  recio::write(unit, "(2X,A)", "-h              : help");
  recio::write(unit, "(2X,A)", "-v              : revision history");
  recio::write(unit, "(2X,A)", "-d              : input description");
  recio::write(unit, "(2X,A)", "-b              : batch mode - standard input file");
  recio::write(unit, "(2X,A)", "-b inputfile    : batch mode with specified input file");
  recio::write(unit, "(2X,A)", "");
  recio::write(unit, "(2X,A)", "------------------------------------------------------");
  recio::write(unit, "(/)");
}

void PRINT_REVISION_HISTORY(int unit) {
  static const char* const lines[] = {
      "",
      "PROGRAM REVISION HISTORY",
      " ---------------------------------------------------------",
      " Date     Ver.  Sign.  Comment",
      " ---------------------------------------------------------",
      " 09.03.23 4.0-02 QDT   Release on Linux: names from the command line",
      "                     and the prompt are no longer cut; clear exit",
      "                     statuses for failed starts.",
      " ---------------------------------------------------------",
  };
  // The loop takes its length from the table, so a revision is added by adding its lines alone.
  for (const char* line : lines) recio::write(unit, "(A)", line);
  // The build: the commit the program was built from, which the fatigue conditions' traces
  // name too.
  recio::write(unit, "(A,A)", " Build: ", PROGRAM_BUILD_ID());
}

void PRINT_INPUT_DESCRIPTION(int unit) {
  recio::write(unit, "(2X,A)", "Input file description:");
  recio::write(unit, "(2X,A)", "-----------------------");
  recio::write(unit, "(2X,A)", "See docs/input-reference.md of the program's sources: the grammar");
  recio::write(unit, "(2X,A)", "of every input file, with units and examples.");
  recio::write(unit, "(2X,A)", "The output files are described in docs/outputs.md.");
  recio::write(unit, "(/)");
}
