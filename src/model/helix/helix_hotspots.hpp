#pragma once
// The hot-spot table of the helix components (HOTSPOT_DATA): points of each element's
// section, at which the helix stresses are evaluated, given by their coordinates X2 (along
// the width) and X3 (along the thickness) from the centre of the section.

// Builds the hot-spots of every helix component read: circular_count points at equal angles
// on the outline of circular and pipe sections (the first on the X2 axis), the four corners
// of rectangular and resulting sections, general sections as circles of their thickness
// (general_geometry 1) or by their corners (2). With print_level above 0 it prints, when the
// model has helix components with a stress capacity and no capacity-curve file, a heading and
// the table of each such component to listing_unit. circular_count must lie within 1..50 (the
// hot-spot group keeps it there).
void HELIX_HOTSPOTS(int circular_count, int general_geometry, int print_level, int listing_unit);
