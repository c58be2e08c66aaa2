#pragma once
// Statistical uncertainty of a long-term fatigue damage: the cycle histogram of a result
// (nc classes between the limits l(1..nc+1), counts c(1..nc), REAL) is taken as an empirical
// distribution of the stress range; artificial cycle histories of as many cycles are drawn
// from it, each history's damage on the SN curve (SN_CYCLE_DAMAGE) scaled by tacc / t (tacc
// the accumulation time, t the time the counts were counted over); the standard deviation
// (divisor nsample - 1) and the mean of the nsample damages are returned.
//
// Every routine sets sd = 0 first and returns at once, the mean untouched, when nsample < 2
// or nc < 2. A class takes part when NINT(tacc x 1.0001 x c(j) / t) >= 1 (REAL), unless a
// routine says otherwise. The routines write diagnostic lines free-format to the screen
// (unit 6) in every run. The seed is the caller's variable: the draws update it, so a later
// call goes on from where this one left it. A restart of the random generator always starts
// it afresh: from the seed when it lies in 1..2147332758, from 1 otherwise (a seed of 0 can be
// left by earlier draws), so that no seed can stop the program.
#include "fatigue/sn/sn_curve.hpp"

// Scales the counts by the analysed time t = nconditions x time_per_condition and the class
// limits by the stress factor, in place (they stay scaled), then calls
// FATIGUE_DAMAGE_UNCERTAINTY.
void SCALE_DAMAGE_UNCERTAINTY(const SnCurve& curve, int nc, float* c, float* l, float tacc,
                              float stress_factor, int nconditions, float time_per_condition,
                              int nsample, int& seed, float& sd, float& mean);

// Partitions the classes (one partition up to 1000 cycles, else groups of classes from the
// top down), chooses a partition by its share of the cycles and a stress range by linear
// interpolation in the partition's cumulative distribution, NINT(total) times per sample.
// Diagnostics "NR=", "NPART=", "MC=" (with several partitions), "PRNR=", "icdf= pcdf=".
void FATIGUE_DAMAGE_UNCERTAINTY(const SnCurve& curve, int nc, const float* c, const float* l,
                                float tacc, float t, int nsample, int& seed, float& sd,
                                float& mean);

// Members of the family that the run does not call; each differs from
// FATIGUE_DAMAGE_UNCERTAINTY as said.
// One distribution over all classes taking part, NINT(sum of all counts) cycles per sample;
// "RNR =", "ARNR=" to the screen and the distribution points to unit 109; nothing drawn when
// the classes taking part hold 1 cycle or less.
void DAMAGE_UNCERTAINTY_SINGLE(const SnCurve& curve, int nc, const float* c, const float* l,
                               float tacc, float t, int nsample, int& seed, float& sd, float& mean);
// Five fixed groups of classes, NINT(group total) draws of a class from each per sample, the
// damage at the drawn class's mid-point; the first sample's distributions to unit 16.
void DAMAGE_UNCERTAINTY_GROUPS(const SnCurve& curve, int nc, const float* c, const float* l,
                               float tacc, float t, int nsample, int& seed, float& sd, float& mean);
// As GROUPS with DOUBLE distributions and the run-time library's generator (restarted once;
// the seed is not used).
void DAMAGE_UNCERTAINTY_GROUPS_D(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean);
// As GROUPS without diagnostics: one group up to 500 cycles, and a fifth group of at most one
// class taking part joins the fourth.
void DAMAGE_UNCERTAINTY_ADAPTIVE(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean);
// Per sample, max(1, NINT(c(j))) ranges uniform in each class taking part (factor 1.00001),
// each weighted c(j) / k, the list of their damages resampled with replacement and summed.
void DAMAGE_UNCERTAINTY_RESAMPLE(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean);
// A list of class mid-point damages built once (max(1, NINT(c(j))) entries of weight c(j) / k
// per class), resampled with replacement and summed per sample; no restart of its own.
void DAMAGE_UNCERTAINTY_CLASSES(const SnCurve& curve, int nc, const float* c, const float* l,
                                float tacc, float t, int nsample, int& seed, float& sd,
                                float& mean);
// Classes take part when tacc c(j) / t >= 0.5; the value of a class is its mid-point damage
// times c(j); sample i draws NINT(total) classes from the seed + i (the caller's seed stays).
void DAMAGE_UNCERTAINTY_WEIGHTED(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean);
