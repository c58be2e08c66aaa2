#pragma once
// The model builder of the axi-symmetric tests now lives with the shared test helpers.
#include "../support/axisym_model_builder.hpp"
