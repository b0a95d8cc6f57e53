// The bare floors of start-up loading: the same decodes and text drawings with stb_image
// and pango/cairo alone, none of the demo's wrappers around them.
#pragma once

namespace bench {

// Reads the file whole, decodes it with `components` asked for, frees both; returns the
// decoded width (0 when it failed), so the work cannot be optimised away.
int floorDecode(const char* file, int components);

}  // namespace bench

// Measures the text on a fresh layout, then draws it on another into a zeroed ARGB32
// buffer of that size, as the rasteriser does; the result keeps the work observable.
extern "C" int bench_floor_text(const char* text, const char* font);
