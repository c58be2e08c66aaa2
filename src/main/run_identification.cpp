#include "main/run_identification.hpp"

#include <cctype>
#include <string>

#include "framework/title_banner.hpp"
#include "platform/units.hpp"

void write_run_identification(int listing_unit, std::string_view main_input) {
  recio::write(listing_unit, R"f((2X,'Build                : ',A))f", PROGRAM_BUILD_ID());
  recio::write(listing_unit, R"f((2X,'Main input file      : ',A))f", main_input);
}

void write_data_file_lines(int listing_unit, std::span<const RunFile> data_files) {
  for (const RunFile& file : data_files) {
    // The kind names the file as a message begins with it ("The SN curve file"); here it
    // follows the name.
    std::string kind = file.kind;
    if (!kind.empty()) kind[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kind[0])));
    recio::write(listing_unit, R"f((2X,'Data file            : ',A,' (',A,')'))f", file.path, kind);
  }
  recio::write(listing_unit, "()");
}
