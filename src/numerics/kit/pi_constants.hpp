#pragma once
// The values of pi that the formulas use, each named for its precision, and the only place
// they are defined. The single-precision formulas computed with pi rounded to float; the
// "Single" values are that float widened to double, so a double formula that must reproduce
// them uses exactly these bits. The "Double" values are pi of double precision. The "Real"
// values are floats for the REAL formulas, each its own literal.

inline constexpr double kPiSingle = 3.1415927410125732;
inline constexpr double kHalfPiSingle = 1.5707963705062866;
inline constexpr double kQuarterPiSingle = 0.7853981852531433;
inline constexpr double kThirdPiSingle = 1.0471975803375244;  // pi/3 rounded to float
inline constexpr double kThreeHalfPiSingle = 4.71238911151886;
inline constexpr double kTwoPiSingle = 6.2831854820251465;

inline constexpr double kPiDouble = 3.141592653589793;
inline constexpr double kHalfPiDouble = 1.5707963267948966;
inline constexpr double kTwoPiDouble = 6.283185307179586;

// pi of single precision for the REAL formulas that compute in float.
inline constexpr float kPiReal = 3.1415927f;
inline constexpr float kHalfPiReal = 1.5707964f;
inline constexpr float kThreeHalfPiReal = 4.712389f;
inline constexpr float kTwoPiReal = 6.2831855f;
inline constexpr float kFourPiReal = 12.566371f;
