#pragma once
// What the record of a run that ends before its analyses (a read error, a refusal, a stop)
// says besides its execution status: that it left the results of an earlier run as they were.
#include <string>

// In the log, ahead of the execution status.
inline const std::string kEndedBeforeAnalysesLog =
    "\n     The run ended before its analyses.\n"
    "     The results of an earlier run are left as they were\n";
// In the result interface file, the block ahead of "QUELTA EXECUTION STATUS".
inline const std::string kEndedBeforeAnalysesBlock =
    " RUN ENDED BEFORE ITS ANALYSES\n           1\n"
    "The results of an earlier run are left as they were\n";
