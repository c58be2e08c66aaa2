/*
 * Fits the program's constants and build values into texts whose lengths the caller sets, and from
 * these makes the one-line build description and the title banner. WRITE_BANNER hands the run date
 * and time of PROGRAM_IDENTITY to TITLE_BANNER as they stand at the call.
 */
#include "framework/title_banner.hpp"

#include "build_date.hpp"
#include "build_id.hpp"
#include "framework/settings/program_identity.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

std::string release_date_of_build_date(std::string_view build_date) {
  // The fixed length of 11 keeps the cuts below inside the text: month at 0 to 2, day at 4 to 5,
  // year at 7 to 10.
  std::string date = recio::fixed(build_date, 11);
  std::string month = date.substr(0, 3);
  recio::upper_az(month);
  std::string day = date.substr(4, 2);
  if (day[0] == ' ') day[0] = '0';
  return day + "-" + month + "-" + date.substr(7, 4);
}

void GET_PROGRAM_IDENTITY(std::string& name, std::string& title, std::string& version,
                          std::string& implementation_update, std::string& special_notes,
                          std::string& release_date) {
  recio::assign_fixed(name, "QUELTA");
  recio::assign_fixed(title, "Analysis of Vererul Cross Sections");
  recio::assign_fixed(version, "4.0-02");
  recio::assign_fixed(implementation_update, "");
  recio::assign_fixed(special_notes, "");
  recio::assign_fixed(release_date, release_date_of_build_date(QUELTA_BUILD_DATE));
}

std::string_view PROGRAM_BUILD_ID() { return QUELTA_BUILD_ID; }

std::string PROGRAM_VERSION_AND_BUILD() {
  // The texts need their lengths before the call, because GET_PROGRAM_IDENTITY fits each value to
  // the length it finds.
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  // Trimming removes the padding of the 15 and 10 character texts, so single blanks separate the
  // parts: "QUELTA 4.0-02 build " and then the build id.
  return std::string(recio::trim_right(name)) + " " + std::string(recio::trim_right(version)) +
         " build " + std::string(PROGRAM_BUILD_ID());
}

void TITLE_BANNER(int unit, std::string_view run_date, std::string_view run_time) {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  recio::write(unit,
               R"f((/,/,5X,'*********************************************',/,)f"
               R"f(5X,'***                                       ***',/,)f"
               R"f(5X,'***              Q U E L T A              ***',/,)f"
               R"f(5X,'***                                       ***',/,)f"
               R"f(5X,'***   Analysis of Vererul Cross Sections  ***',/,)f"
               R"f(5X,'***                                       ***'))f");
  // The frame closes only with these lengths: 20 characters before the value, 10 of version and 12
  // blanks, or 11 of release date and 11 blanks, then 3 stars make 45.
  recio::write(unit,
               R"f((5X,'***   Version     : ',A,'            ***',/,)f"
               R"f(5X,'***   Date        : ',A,'           ***',/,)f"
               R"f(5X,'*********************************************',/,/))f",
               version, release);
  recio::write(unit, R"f((2X,'Run date and time    : ',A,' ',A,/))f", run_date, run_time);
}

void WRITE_BANNER(int unit) {
  TITLE_BANNER(unit, PROGRAM_IDENTITY.RUN_DATE, PROGRAM_IDENTITY.RUN_TIME);
}
