/*
 * Holds the one shared identity object and restores its defaults.
 */
#include "framework/settings/program_identity.hpp"

ProgramIdentity PROGRAM_IDENTITY;

void RESET_PROGRAM_IDENTITY() { PROGRAM_IDENTITY = ProgramIdentity(); }
