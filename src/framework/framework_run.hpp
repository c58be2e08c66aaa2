#pragma once
// Start and end of the run framework: the framework units, the batch setting, the message
// log with its front page and the installation setting.
#include <string_view>

#include "framework/front_page.hpp"

// Opens the message log of the program NAME, writes its front page and stores the
// installation setting; STATUS becomes true. The texts are the program's identity: title,
// version, implementation-update text, special notes, release date (dd-MMM-ccyy), and the
// front-page format; run: the build and the main input that the page names.
void FRAMEWORK_START(std::string_view name, std::string_view title, std::string_view version,
                     std::string_view implupd, std::string_view notes, std::string_view reldate,
                     std::string_view pageformat, const FrontPageRun& run, bool& status);
// Closes the message log, and the framework input file when the setting "INPFILE" asks so.
void FRAMEWORK_END(std::string_view name);
// Called at the framework's start ("START") and end ("STOP"); it has nothing to do.
void RUN_EVENT_HOOK(std::string_view event, std::string_view name, std::string_view version);

// Puts every piece of framework state back to its start (tests).
void reset_framework_state();
