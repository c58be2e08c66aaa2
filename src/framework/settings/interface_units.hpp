#pragma once
// The units of the run's report files: the status file, the result interface file and the
// manager result interface file. A writer tests its unit for > 0 before it writes.
inline constexpr int DEFAULT_STATUS_UNIT = 57;
inline constexpr int DEFAULT_RESULT_INTERFACE_UNIT = 61;
inline constexpr int ACTIVE_MANAGER_INTERFACE_UNIT = 58;

inline int STATUS_UNIT = DEFAULT_STATUS_UNIT;
inline int RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
inline int MANAGER_INTERFACE_UNIT = 0;  // 58 after "QUELTA MANAGER DATA INTERFACE"

// Back to the values a run starts with.
inline void RESET_INTERFACE_UNITS() {
  STATUS_UNIT = DEFAULT_STATUS_UNIT;
  RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
  MANAGER_INTERFACE_UNIT = 0;
}
