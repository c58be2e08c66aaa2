#pragma once
// "temp_modes.dat": the working file that holds the prepared modes of the modal damping
// analysis between their reading and the outputs. Unit 102, direct access, one record of
// NGRID REAL values per quantity; mode k has its shape in record 3k-2, its curvature in
// 3k-1 and its slope in 3k. The file is created in the working folder (an earlier one is
// replaced) and deleted when the object goes, on every path.
#include <string_view>

inline constexpr std::string_view TEMP_MODES_DAF = "temp_modes.dat";

enum class ModeQuantity { Shape, Curvature, Slope };

class TempModesFile {
 public:
  TempModesFile() = default;
  ~TempModesFile();
  TempModesFile(const TempModesFile&) = delete;
  TempModesFile& operator=(const TempModesFile&) = delete;

  // Creates the file for records of ngrid values. Returns 0 or the platform's error code.
  int open(int ngrid);
  // The three records of mode k (ngrid values each). Return 0 or the platform's error code.
  int write_mode(int k, const float* shape, const float* curvature, const float* slope) const;
  int read(int k, ModeQuantity quantity, float* values) const;

 private:
  static int record(int k, ModeQuantity quantity);
  int ngrid_ = 0;
};
