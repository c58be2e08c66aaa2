#pragma once
// The hot-spot table of the helix components (HOTSPOT_DATA).

// Builds the hot-spots of every helix component: circular_count points on the outline of
// circular and pipe sections, the four corners of rectangular ones, general elements by
// general_geometry (1 circular, 2 rectangular); prints the tables of the components with a
// stress capacity and no capacity-curve file to print_unit at print level 1.
void HELIX_HOTSPOTS(int circular_count, int general_geometry, int print_level, int print_unit);
