#include "model/laminate/tcp_laminate_setup.hpp"

// Built by a later stage of the program's development; until then no laminate is set up.
void TCP_LAMINATE_SETUP(int, int& status) { status = 0; }
