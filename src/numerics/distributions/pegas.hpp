#pragma once
// Zero of a scalar function by reverse communication: secant steps until a sign change has
// been seen, then the Pegasus variant of regula falsi. The caller evaluates the function.
//
// Calling order: it = 1, xa, xb, fa = F(xa), fb = F(xb); call; while iflag == 0:
// fx = F(x), it = it + 1, call again. iflag: 1 solved (x is the root), 0 evaluate at x,
// -1 no solution (message to listing_unit when listing_unit > 0).
//
// The routine keeps its search state (the current and previous width and whether the root
// is bracketed) between calls, so it serves one search at a time; a call with it = 1 starts
// a new search. iprint > 0 writes a test print to listing_unit (1 one line per call, 2 two lines,
// above 2 the new estimates only).
void PEGAS(int it, int mi, float& xa, float& xb, float& fa, float& fb, float& x, float fx,
           float xtol, float xbtol, float ftol, int iprint, int listing_unit, int& iflag);

// Clears the kept search state (for tests).
void PEGAS_RESET();
