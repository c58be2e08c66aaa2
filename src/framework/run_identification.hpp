#pragma once
// Who runs the program, on which computer, processor and operating system, and at which
// installation: the answers of the system services, taken once and kept for the run. Also
// the framework's message box.
#include <string>
#include <string_view>

#include "framework/sys/system_services.hpp"

// The user name, the account (always blank) and whether the run is a batch run.
void USER_IDENTIFICATION(std::string& user, std::string& account, bool& batch);
// The installation with the computer name after it, the processor type, the operating
// system (each from a kept 50-character text) and whether output is upper case.
void RUN_IDENTIFICATION(std::string& installation, std::string& cpu, std::string& os,
                        bool& upper);
void USER_NAME(std::string& text);
void ACCOUNT_NAME(std::string& text);
void COMPUTER_NAME(std::string& text);
void CPU_TYPE(std::string& text);
void OS_VERSION(std::string& text);
// True when the identification line "LETTER-CASE" reads "UPPER".
bool UPPER_CASE_OUTPUT();
// Shows TEXT with the caption of TYPE: 100 "Information", 101 "Warning", 102 "Error" (after
// a tone), 110 "Help", any other an empty caption.
void MESSAGE_BOX(int type, std::string_view text);

// Operating-system text of a version answer: "Win NT", "Win 95" or "Win32s" with major,
// minor and build for a Windows value, the family name in their place otherwise.
std::string os_version_text(const sys::OsVersion& version);
// Forgets every kept answer (tests).
void reset_run_identification();
