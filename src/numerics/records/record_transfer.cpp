/*
 * Moves float values between a caller's array and one record of a direct-access unit, and turns
 * the unit layer's error code into a zero or negative status. Each routine makes at most one
 * transfer and passes a failure to a shared message writer when message_unit is 0 or more. RDAREC
 * also checks its arguments first and reads through a temporary buffer, since the block read
 * starts at word 1 of the record. No state is kept here between calls.
 */
#include "numerics/records/record_transfer.hpp"

#include <cstddef>
#include <span>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

// A negative n cast straight to size_t would become a huge length; here it gives an empty span.
size_t word_count(int n) { return n > 0 ? static_cast<size_t>(n) : 0; }

// The transfer-error block shared by the three routines; RDAREC adds the first word.
void write_transfer_error(int message_unit, std::string_view routine, std::string_view what,
                          const int* iprec, int n, int irec, int unit, int code) {
  recio::write(message_unit, R"f((/,5X,'** Error in routine ',A,' **',/,5X,A,/,)f"
                             R"f(5X,'Array type ..................... : Real'))f",
               routine, what);
  // A null iprec means the transfer starts at word 1, so the line is left out.
  if (iprec != nullptr) {
    recio::write(message_unit, R"f((5X,'Location of first data element.. : ',I4))f", *iprec);
  }
  recio::write(message_unit,
               R"f((5X,'No of data points .............. : ',I4,/,)f"
               R"f(5X,'Record number................... : ',I4,/,)f"
               R"f(5X,'Logical file unit .............. : ',I4,/,)f"
               R"f(5X,'Error code ..................... : ',I4))f",
               n, irec, unit, code);
}

}  // namespace

void RRAREC(int irec, int unit, float* values, int n, int message_unit, int& status) {
  const int code = recio::read_direct(unit, irec, std::span<float>(values, word_count(n)));
  status = -code;
  if (code != recio::kOk && message_unit >= 0) {
    write_transfer_error(message_unit, "RRAREC", "Read error from Direct access ,unformatted file ",
                         nullptr, n, irec, unit, code);
  }
}

void WRAREC(int irec, int unit, const float* values, int n, int message_unit, int& status) {
  const int code = recio::write_direct(unit, irec, std::span<const float>(values, word_count(n)));
  status = -code;
  if (code != recio::kOk && message_unit >= 0) {
    write_transfer_error(message_unit, "WRAREC", "Write error to Direct access ,unformatted file ",
                         nullptr, n, irec, unit, code);
  }
}

void RDAREC(int irec, int unit, int iprec, float* values, int n, int message_unit, int& status) {
  // Both are checked before any arithmetic: iprec = 0 would make skip wrap round to a huge size.
  // When both are bad, only the record number is reported.
  if (irec <= 0 || iprec <= 0) {
    status = -1;
    if (message_unit >= 0) {
      if (irec <= 0) {
        recio::write(message_unit, R"f((/,5X,'** Error in routine RDAREC **',/,)f"
                                   R"f(5X,'Illegal record number , IREC  = ',I8))f", irec);
      } else {
        recio::write(message_unit, R"f((/,5X,'** Error in routine RDAREC **',/,)f"
                                   R"f(5X,'Illegal record address ,IPREC = ',I8))f", iprec);
      }
    }
    return;
  }
  // The record's words up to the last one wanted, then the wanted ones.
  const size_t skip = static_cast<size_t>(iprec) - 1;
  const size_t count = word_count(n);
  // With iprec = 5 and n = 3, skip is 4 and count is 3, so 7 words are read and words[4..6] become
  // values[0..2].
  std::vector<float> words(skip + count);
  const int code = recio::read_direct(unit, irec, std::span<float>(words));
  status = -code;
  if (code != recio::kOk) {
    if (message_unit >= 0) {
      write_transfer_error(message_unit, "RDAREC", "Read error from Direct access ,unformatted file ",
                           &iprec, n, irec, unit, code);
    }
    return;
  }
  // Reached only after a good read, so a failed RDAREC leaves values untouched.
  for (size_t i = 0; i < count; ++i) values[i] = words[skip + i];
}
