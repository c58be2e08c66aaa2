#pragma once
// Composite pipes of the cross-section data: the bending model switch and the pipe, a stack
// of orthotropic plies, each ply a layer of type 14. The readers read their lines through
// `in` after the group's keyword line, write the model data, and throw reader::ReadError for
// a line that cannot be read or used (the cross-section reader's read-error exit).
#include "framework/reader/input_file.hpp"

// "COMPOSITE PIPE BENDING MODEL": one integer; 2 and above select the laminate model (2),
// anything below 2 none (0).
void READ_COMPOSITE_BENDING_MODEL(reader::InputFile& in);

// "COMPOSITE PIPE": a pipe line (inner radius, number of ply groups), per ply group a
// pattern line ("SINGLE PLY", "DOUBLE CROSSWOUND PLIES" or "UNIDIRECTIONAL PLIES", any
// letter case), a ply line of words (thickness, angle in degrees, the nine constants), a
// strength line of five capacities and, for the two patterns of several plies, a count line;
// then the pressure line (inner, outer). Each ply becomes the next layer, named
// Cpipe<pipe>_ply<ply>, stacked outwards from the inner radius; the pipe's pressures act on
// its first and last ply. exchange_axes: the orthotropic axis-convention switch in force.
void READ_COMPOSITE_PIPE(reader::InputFile& in, int exchange_axes);
