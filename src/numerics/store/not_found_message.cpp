/*
 * Formats the block that tells a user which identifier a lookup missed and in which file; trailing
 * blanks of both are cut before printing.
 */
#include "numerics/store/not_found_message.hpp"

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

void write_identifier_not_found(int message_unit, std::string_view routine, int unit,
                                std::string_view identifier) {
  // A negative unit means no messages, so nothing is looked up or written.
  if (message_unit < 0) return;
  recio::write(message_unit, R"f((/,5X,'** Error in routine ',A,' **',/,)f"
                             R"f(5X,'Response identifier not found',/,)f"
                             R"f(5X,'File name.....: ',A,/,5X,'Identifier....: ',A))f",
               routine, recio::trim_right(recio::unit_file_name(unit)), recio::trim_right(identifier));
}
