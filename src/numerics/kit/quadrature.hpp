#pragma once
// Gauss-Legendre rules on [-1, 1] with 2 to 64 points, handed out from a fixed table.

// Writes the nodes and weights of the n-point rule into nodes(1..n) and weights(1..n).
// n is clamped into 2..64 and the clamped value written back. Every value is the exact
// node or weight rounded to float, held as a double. Elements beyond the n-th are untouched.
void GAUSS_LEGENDRE(int& n, double* nodes, double* weights);
