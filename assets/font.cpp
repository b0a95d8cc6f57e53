// Whether the texts can be drawn at all.
#include "assets/font.hpp"

#include <pango/pangocairo.h>

namespace assets {

bool fontAvailable(const std::string& description) {
  // The default font map is the rasteriser's own and stays with pango; the rest is ours.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* font = pango_font_description_from_string(description.c_str());
  PangoFont* loaded = pango_font_map_load_font(map, context, font);
  const bool available = loaded != nullptr;
  if (loaded != nullptr) g_object_unref(loaded);
  pango_font_description_free(font);
  g_object_unref(context);
  return available;
}

}  // namespace assets
