#pragma once
// The run framework's named settings: up to 100 values of 90 characters under keys of 90
// characters, kept for the whole run.
#include <string>
#include <string_view>

// OP "PUT" stores VALUE under KEY (a new key is dropped silently when 100 are held);
// OP "GET" returns the value of KEY in VALUE, blank for a key never stored. OP is compared
// in upper case only; any other OP does nothing.
void PUTGET_SETTING(std::string_view op, std::string_view key, std::string& value);

// Empties the settings table (tests).
void reset_named_settings();
