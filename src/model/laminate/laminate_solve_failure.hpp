#pragma once
// The line that tells why a laminate's programme was not solved.
#include <string>

// For QL's IFAIL: 1 "TOO MANY ITERATIONS", 2 "ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE
// CRITERION", 5 "LENGTH OF A WORKING ARRAY IS TOO SHORT", above 10 "THE CONSTRAINTS ARE
// INCONSISTENT::", a blank and IFAIL; empty for every other value.
std::string LAMINATE_SOLVE_FAILURE_TEXT(int ifail);
