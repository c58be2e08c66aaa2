#pragma once
// Turns every composite pipe of the cross-section model into a solved laminate
// (TCP_LAMINATE_DATA), once, after "END", when the laminate bending model is chosen.

// status 0, or negative after an unstable ply material or a failed laminate solution (the
// message is written to print_unit).
void TCP_LAMINATE_SETUP(int print_unit, int& status);
