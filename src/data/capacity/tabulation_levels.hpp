#pragma once
// The most tension or curvature levels that a stress tabulation takes: the main input's read
// refuses more, and a tabulation's advice of more levels says where it needs more than these.
inline constexpr int MAX_TABULATION_LEVELS = 200;
