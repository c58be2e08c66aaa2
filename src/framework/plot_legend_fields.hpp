#pragma once
// The fields of fixed columns in which plot files show values of the input in their titles and
// legends, which a later program reads by position: the writers write the values in them and
// check each before the file is opened (check_field_value), and the readers of the values
// refuse one that its field cannot hold at its line (reader::check_field_value).

// A usage factor of the capacity curves (the stress tabulation's capacity curve plot, the
// extreme analysis's loading plot).
inline constexpr const char* kUsageFactorField = "(F5.3)";
// The angle in degrees of a helix position (the hysteresis plots of the helix and bitumen
// bending analyses).
inline constexpr const char* kPositionAngleField = "(F8.3)";
