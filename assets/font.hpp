// Whether the texts can be drawn at all: a font behind the rasteriser's font description.
#pragma once

#include <string>

namespace assets {

// True where the rasteriser's font map (pango on fontconfig) loads some font for the
// description; an alias such as "Monospace" falls back to whatever font fontconfig has.
bool fontAvailable(const std::string& description);

}  // namespace assets
