#pragma once
// One run works in a folder at a time. A run holds the lock file "<program>.lock" of its
// working folder from its start, before it opens any file, and that of the FOLDER folder
// before its analyses write there, until it ends; the kernel frees both when it ends in any
// way. A run that finds a lock held by another run stops and touches no file of that run.
#include "main/run_setup.hpp"

// Locks the working folder. False when another run holds it, after one line on standard
// error. A folder where the lock file cannot be made (read-only) is not locked: the run's own
// files then fail to open there, with their own messages.
bool LOCK_WORKING_FOLDER();

// Locks the FOLDER folder when FOLDER is given and the run writes there (fatigue, histogram
// converter, extreme and TCP extreme analyses); the working folder counts as locked already.
// -1 when another run holds it, with the folder named in listing_unit; otherwise 0.
int LOCK_DATA_FOLDER(const RunSetup& s, int listing_unit);
