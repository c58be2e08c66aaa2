#pragma once
// Reading series of a time-series store by identifier. The store is a ".ts" record file
// opened by OPEN_EXDAF2 on the unit (record k + 1 holds the series of identifier k) and its
// ".key" list of identifiers, held by the caller in record order (an array of texts, or a
// KeyList read by READ_KEY_LIST). Identifiers are compared as blank-padded texts, letter case
// significant; the first match wins. Status 0 or -1; messages go to message_unit when it is
// 0 or more.
#include <string>
#include <string_view>

#include "numerics/store/key_list.hpp"

// Reads the n values of the identifier's series.
void RTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
            float* values, int& status, int message_unit);
void RTSDAF(const KeyList& identifiers, std::string_view identifier, int n, int unit,
            float* values, int& status, int message_unit);

// Whether the identifier is "ZERO" in any letter case (no leading blanks; its first 80
// characters compared), which ZRTSDAF answers with zeros.
bool IS_ZERO_IDENTIFIER(std::string_view identifier);

// As RTSDAF, but the identifier "ZERO" in any letter case (no leading blanks) gives n zeros
// without touching the file.
void ZRTSDAF(const std::string* identifiers, int nid, std::string_view identifier, int n, int unit,
             float* values, int& status, int message_unit);
void ZRTSDAF(const KeyList& identifiers, std::string_view identifier, int n, int unit,
             float* values, int& status, int message_unit);
