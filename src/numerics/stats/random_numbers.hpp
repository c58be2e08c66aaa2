#pragma once
// Uniform random numbers of the program's shuffled linear congruential generator (the
// ran2 of Numerical Recipes, first edition: M = 714025, IA = 1366, IC = 150889, a shuffle
// table of 97 slots), and the draws built on it. The generator state lives for the whole
// run and is shared by every caller; a caller holds the seed variable that the draws
// update. A negative seed asks for a fresh start from it.

// Next uniform number in [0, (M-1)/M]; idum carries the running congruence value.
// The first call of a run always fills the table. A table filled from a negative start
// value (a first call with idum > 150889) can pick a slot outside 1..97: the generator
// then writes " ** Fatal error in routine RAN2 **" to the screen and ends the program.
float RAN2(int& idum);

// Forgets the generator state, as at program start (for tests).
void reset_ran2_state();

// a + u * (b - a), u from RAN2. init <= 0 starts the generator afresh from the seed
// (through a negated copy, leaving idum unchanged); init > 0 draws on and updates idum.
float RANDOM_BETWEEN_R(float a, float b, int init, int& idum);

// An integer of ia..ib (equally likely for ia >= 1): the nearest integer to a draw
// between ia - 0.5 and ib + 0.5.
int RANDOM_INTEGER(int ia, int ib, int init, int& idum);

// b(1..n) drawn from a(1..n) with replacement. The first draw starts the generator afresh
// from the seed, the later ones update idum. n <= 0 does nothing.
void RANDOM_RESAMPLE_R(const float* a, int n, int& idum, float* b);

// a + u * (b - a) in double precision, u from DRAND(flag): flag 1 restarts that
// sequence, 0 draws the next number.
double RANDOM_BETWEEN_D(double a, double b, int flag);
