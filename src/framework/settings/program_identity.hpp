#pragma once
// PROGRAM_IDENTITY: who the program is and when this run started, filled at start-up and
// read for the rest of the run (default file names, title banners).
#include <string>

struct ProgramIdentity {
  std::string PROGRAM_NAME = std::string(20, ' ');  // "quelta", base of the default file names
  std::string RUN_DATE = std::string(10, ' ');      // yyyy.mm.dd
  std::string RUN_TIME = std::string(8, ' ');       // hh:mm:ss
  int INTERACTIVE_RUN = 0;                          // 1 unless the command line gives "-b"
};

extern ProgramIdentity PROGRAM_IDENTITY;

// Back to the blank state before start-up (tests).
void RESET_PROGRAM_IDENTITY();
