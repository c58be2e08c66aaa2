#pragma once
// The listing and the result interface rows of the stress and strain components of one
// load case, from its solution x (NDOF) of the axi-symmetric model: curv is the curvature
// and rpos the angle (radians) around the cross section at which its bending strain is
// taken. Rows go to the result interface file only while RESULT_INTERFACE_UNIT is positive.
// Both set TCP_LAMINATE_DATA.CURRENT_TCP_LAYER to each layer they evaluate.

// Every layer of type 11 (thin), 12 (thick) and 14 (orthotropic cylinder, composite-pipe
// plies included), in cylinder axes and, for type 14, in material axes too. Writes nothing
// when every such layer is a ply of a composite pipe.
// A row of the result interface block that the 4-byte reals cannot hold throws AnalysisFailure
// naming the stress or strain, the layer and the position (framework/result_reals.hpp).
void LIST_CYLINDER_LAYER_COMPONENTS(const double* x, double curv, double rpos, int listing_unit);

// The plies of every composite pipe: a pass in cylinder axes with the result interface rows
// (cylinder and material axes), then a pass in material axes.
void LIST_COMPOSITE_PIPE_COMPONENTS(const double* x, double curv, double rpos, int listing_unit);
