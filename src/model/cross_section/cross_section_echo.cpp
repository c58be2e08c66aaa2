#include "model/cross_section/cross_section_echo.hpp"

// The echo is written by a later stage of the program's development; until then the
// listing holds no echo of the model.
void ECHO_CROSS_SECTION(const ContactLayerTables&, int) {}
