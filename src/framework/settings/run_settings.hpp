#pragma once
// Run-wide settings that the main input file sets and every analysis reads.
#include <string>

inline int RECL_FACTOR = 1;                // record-length unit of direct-access files
inline std::string FOLDER_PATH(200, ' ');  // "FOLDER": put in front of data file names
inline int RESULT_DATABASE_SWITCH = 0;     // 1 after "RESULT DATABASE"
// The defaults of the two models, also of a group that leaves its value out.
inline constexpr int kDefaultContactForceModel = 1;
inline constexpr int kDefaultLocalBendingModel = 0;

inline int CONTACT_FORCE_MODEL = kDefaultContactForceModel;  // "HELIX CONTACT FORCE MODEL"
inline int LOCAL_BENDING_MODEL = kDefaultLocalBendingModel;  // 0 or 1, "AXI-SYMMETRICAL LOCAL BENDING_MODEL"

// Back to the values a run starts with.
inline void RESET_RUN_SETTINGS() {
  RECL_FACTOR = 1;
  FOLDER_PATH.assign(200, ' ');
  RESULT_DATABASE_SWITCH = 0;
  CONTACT_FORCE_MODEL = kDefaultContactForceModel;
  LOCAL_BENDING_MODEL = kDefaultLocalBendingModel;
}
