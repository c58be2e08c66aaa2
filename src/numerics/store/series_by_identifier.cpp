/*
 * Turns an identifier into a record number and reads that record into the caller's array. The
 * overloads differ only in how they look the identifier up, in an array of texts or in a KeyList;
 * both end in read_series, which sets the status and writes the messages. The ZRTSDAF pair first
 * tests for the zero identifier, and does the lookup only when that test fails.
 */
#include "numerics/store/series_by_identifier.hpp"

#include <algorithm>

#include "framework/line_words.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/identifier_index.hpp"
#include "numerics/store/not_found_message.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierLength = 80;

// Reads record k + 1 (k the identifier's position in the key list, 0 when it is not there).
void read_series(int k, std::string_view identifier, int n, int unit, float* values, int& status,
                 int message_unit) {
  // Position 0 must stop here: k + 1 would be 1, the store's head record, and its words would be
  // read as a series. Position 1, the time axis, gives record 2.
  if (k == 0) {
    status = -1;
    write_identifier_not_found(message_unit, "RTSDAF", unit, identifier);
    return;
  }
  int read_status = 0;
  RRAREC(k + 1, unit, values, n, message_unit, read_status);
  // Every nonzero read status becomes -1, so callers can't tell a failed read from a missing
  // identifier by status alone.
  status = read_status == 0 ? 0 : -1;
  if (read_status != 0 && message_unit >= 0) {
    recio::write(message_unit, R"f((/,5X,'** Error in routine RTSDAF **'))f");
  }
}

// ZRTSDAF over either kind of key list: zeros, or the series found by lookup(identifier).
template <class Lookup>
void zero_or_series(const Lookup& lookup, std::string_view identifier, int n, int unit,
                    float* values, int& status, int message_unit) {
  if (IS_ZERO_IDENTIFIER(identifier)) {
    // A negative n is taken as 0, since std::fill needs an end that is not before its start.
    std::fill(values, values + std::max(n, 0), 0.0f);
    status = 0;
    return;
  }
  read_series(lookup(identifier), identifier, n, unit, values, status, message_unit);
  // read_series has already written its own block, so a failure here prints two, the RTSDAF one
  // first.
  if (status != 0) {
    status = -1;
    if (message_unit >= 0) recio::write(message_unit, R"f((/,5X,'** Error in routine ZRTSDAF **'))f");
  }
}

}  // namespace

bool IS_ZERO_IDENTIFIER(std::string_view identifier) {
  // Works on a copy because UPCASE changes its text in place. "zero" followed by blanks matches, "
  // ZERO" does not, and characters after column 80 have no effect.
  std::string copy(identifier.substr(0, std::min(identifier.size(), kIdentifierLength)));
  copy.resize(kIdentifierLength, ' ');
  UPCASE(copy, static_cast<int>(recio::trim_right(copy).size()));
  return recio::trim_right(copy) == "ZERO";
}

void RTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
            float* values, int& status, int message_unit) {
  read_series(find_identifier(identifiers, nid, identifier), identifier, n, unit, values, status,
              message_unit);
}

void RTSDAF(const KeyList& identifiers, std::string_view identifier, int n, int unit,
            float* values, int& status, int message_unit) {
  read_series(identifiers.find(identifier), identifier, n, unit, values, status, message_unit);
}

void ZRTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
             float* values, int& status, int message_unit) {
  zero_or_series([&](std::string_view id) { return find_identifier(identifiers, nid, id); },
                 identifier, n, unit, values, status, message_unit);
}

void ZRTSDAF(const KeyList& identifiers, std::string_view identifier, int n, int unit,
             float* values, int& status, int message_unit) {
  zero_or_series([&](std::string_view id) { return identifiers.find(id); }, identifier, n, unit,
                 values, status, message_unit);
}
