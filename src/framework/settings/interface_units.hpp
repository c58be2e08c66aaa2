#pragma once
// The units of the run's report files: the status file, the result interface file and the
// manager result interface file. A writer tests its unit for > 0 before it writes. The numbers
// are in the table of unit numbers.
#include "framework/settings/unit_numbers.hpp"

inline int STATUS_UNIT = DEFAULT_STATUS_UNIT;
inline int RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
inline int MANAGER_INTERFACE_UNIT = 0;  // 58 after "QUELTA MANAGER DATA INTERFACE"

// Back to the values a run starts with.
inline void RESET_INTERFACE_UNITS() {
  STATUS_UNIT = DEFAULT_STATUS_UNIT;
  RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
  MANAGER_INTERFACE_UNIT = 0;
}
