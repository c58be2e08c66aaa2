#pragma once
// The program's fixed identity texts and the title banner at the head of the log, the
// manager interface file and several listings.
#include <string>
#include <string_view>

// Name, title, version, implementation-update text, special notes and release date, each
// cut or blank-padded to the length the caller gave the text.
void GET_PROGRAM_IDENTITY(std::string& name, std::string& title, std::string& version,
                          std::string& implementation_update, std::string& special_notes,
                          std::string& release_date);

// The commit the program was built from (its first 12 hexadecimal digits, "-modified" after
// them when the sources built differ from it), or "unknown": fixed when the program is built.
std::string_view PROGRAM_BUILD_ID();
// "<name> <version> build <id>": the program and the build that made a file, as the fatigue
// conditions' traces name it.
std::string PROGRAM_VERSION_AND_BUILD();

// The release date dd-MMM-yyyy (month in capitals) of a build date "Mmm dd yyyy"; a day
// with a leading blank (" 5") reads as "05".
std::string release_date_of_build_date(std::string_view build_date);

// Writes the 15-record title banner with the given run date and time to the unit.
void TITLE_BANNER(int unit, std::string_view run_date, std::string_view run_time);

// TITLE_BANNER with the run date and time of PROGRAM_IDENTITY.
void WRITE_BANNER(int unit);
