#pragma once
// The run's fixed unit numbers.
inline constexpr int ERROR_UNIT = 0;  // standard error
inline constexpr int KEYBOARD_UNIT = 5;
inline constexpr int SCREEN_UNIT = 6;
inline constexpr int INPUT_UNIT = 12;
inline constexpr int LISTING_UNIT = 16;
inline constexpr int PLOT_UNIT = 47;
