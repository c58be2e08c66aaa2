#pragma once
// The ply matrices of the composite pipe under analysis (TCP_PLY_DATA).

// Fills TCP_PLY_DATA afresh for composite pipe ipipe of the model (LAYER_SECTION_DATA): for
// ply k (layer first + k - 1 of the pipe) the stiffness in cylinder axes of its seven elastic
// constants turned by its direction, the rotations of stresses (by the negated direction)
// and of strains (the transpose of the rotation by the direction) into its axes, the axial
// modulus of that stiffness with the radial and hoop stresses free, and its tube
// transfer matrices at the inner radius, at (inner + outer) x 0.5 and at the outer radius. A pipe number outside
// the model's pipes gives no ply. No status, no message.
void TCP_PLY_SETUP(int ipipe);
