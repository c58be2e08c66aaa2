#pragma once
// What the cross-section reader does after "END": tests what only the whole model shows,
// resolves the component identifiers, builds CONSTRAINT_INDEX, derives the geometry of the
// helix layers and the radial springs of the contact layers, sets RING_LAYER_FLAG, sets up
// the composite-pipe laminates, echoes the model, builds the hot-spot table and writes the
// model blocks of the result interface file.
#include "model/cross_section/cross_section_reading.hpp"

// A contact or ring stiffness layer whose contact force direction factor is 0 or below keeps
// it as computed, with a warning block (layer, lay angle of the closed ring, factor) that
// leaves the status as it is.
// After the echo, layers whose radii overlap and helix layers whose elements do not fit round
// their circle get their warning blocks (WARN_OF_LAYER_GEOMETRY).
// Returns 0; 1 (reader::READ_WARNING) after such a geometry warning; or -1 after a failed
// check whose message it has written. A check that takes the
// read-error exit throws reader::ReadError of the line at fault (ReadError::line: the line that
// named a layer or a pitch; else the line read last, "END"). Nothing is echoed or written to
// the interface file after a failure.
int COMPLETE_CROSS_SECTION(CrossSectionReading& r);
