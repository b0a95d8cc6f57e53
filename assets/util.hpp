// Texts into textures: the C strings for the rasteriser, and its bitmap into a texture.
#pragma once

#include <string>

#include "assets/text_gen.hpp"
#include "core/scene.hpp"

namespace assets {

// The text is UTF-8 already; throws std::bad_alloc when the rasteriser ran out of memory.
ImagePtr generateText(const std::string& text, const std::string& font);

int mkInt(int value);

// White text on transparent black, every texel (c, c, c, c) for coverage c.
core::SizedTexture toTexture(const std::string& text, const std::string& font);

}  // namespace assets
