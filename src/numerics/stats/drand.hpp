#pragma once
// The platform's double-precision uniform generator: DRAND(0) gives the next number of the
// sequence, any other flag restarts the sequence from its beginning and gives its first
// number. Values lie in [0, 1).
//
// Algorithm: SplitMix64 (Steele, Lea and Flood, 2014) from the fixed seed 0: the state
// advances by 0x9E3779B97F4A7C15, the output is the state mixed by
// z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9, z = (z ^ (z >> 27)) * 0x94D049BB133111EB,
// z ^ (z >> 31), and its upper 53 bits scaled by 2^-53 give the double.
double DRAND(int flag);

// Puts the sequence back to its beginning, as at program start (for tests).
void reset_drand_state();
