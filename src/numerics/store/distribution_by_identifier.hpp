#pragma once
// Reading one stress-range distribution of a distribution file (".dis", opened by OPEN_EXDAF2
// on the unit) by identifier: distribution k has its nclas + 1 class limits in record 2k and
// its nclas counts in record 2k + 1. The identifiers are the caller's, in distribution order.
#include <string>
#include <string_view>

// Status 0 or -1; messages go to message_unit when it is 0 or more.
void READ_DIST(const std::string* identifiers, int nid, std::string_view identifier, int nclas,
               int unit, float* limits, float* counts, int& status, int message_unit);
