#pragma once
// Class of x among nclas classes with ascending limits xlim(1..nclas+1): the largest j with
// xlim(j) <= x, nclas for any x >= xlim(nclas), 0 below xlim(1).
int class_of(const float* xlim, int nclas, float x);
