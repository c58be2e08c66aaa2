#pragma once
// Grids and clearing for the classification routines.

// np points from a to b: x(i) = (i-1)h + a, h = (b-a)/(np-1); ierr -1 and a message for
// np < 2.
void EDPAR(float a, float b, int np, float* x, int listing_unit, int& ierr);
// Mid-points of np equal classes of [a, b]; ierr -1 and a message for np < 1.
void EDMPAR(float a, float b, int np, float* x, int listing_unit, int& ierr);
void ZERO_ARRAY_I(int* ia, int n);
void ZERO_ARRAY_R(float* a, int n);
