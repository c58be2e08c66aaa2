#pragma once
// The response-file fixture of the axi-symmetric tests now lives with the shared test helpers.
#include "../support/response_file_fixture.hpp"
