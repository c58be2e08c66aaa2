#pragma once
// One run works in a folder at a time. A run holds the lock file "<program>.lock" of its
// working folder from its start, before it opens any file, and that of every other folder it
// writes into before its first write there, until it ends; the kernel frees them when it ends
// in any way. A run never works unlocked: a folder that another run holds, or whose lock
// cannot be had at all (a read-only folder without a lock file, a missing folder), stops the
// run before it touches any file there.
#include <string>
#include <string_view>

// Locks the working folder. False, after one line on standard error, when another run holds
// it or it cannot be locked (the line then gives the system's reason).
bool LOCK_WORKING_FOLDER();

// Locks a folder the run writes into. folder: its path as the OS sees it ("" for the working
// folder); shown: its name in the messages (empty: folder itself, "." for the working folder).
// 0 when this run holds it (now or already); -1 after a message block on listing_unit when
// another run holds it or it cannot be locked (with the system's reason).
int LOCK_RUN_FOLDER(const std::string& folder, int listing_unit, std::string_view shown = {});
