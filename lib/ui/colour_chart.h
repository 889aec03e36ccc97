// The chart of all 128 attributes, to pick one from.
#pragma once

#include <optional>

#include "platform/screen.h"

// Draws the chart, 34 columns by 18 rows, with its corner at the cursor, and leaves it there.
// Gives nothing after Esc.
std::optional<Attribute> PickColour(Attribute current, Attribute frame);
