#pragma once
// Gumbel fit on probability paper.

// Least-squares line on probability paper through (x(i), -ln(-ln p(i))). p is overwritten
// by the reduced variates, also before a level outside (0, 1) that ends the fit (ierr -1,
// message to listing_unit; nothing is written to a negative unit). an and un change only on success.
void GLIEST(const float* x, float* p, int n, float& an, float& un, int listing_unit, int& ierr);
