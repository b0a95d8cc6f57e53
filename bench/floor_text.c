/* The pango/cairo calls of the text rasteriser, written out flat, for the floor. */
#include <stdlib.h>
#include <string.h>

#include <cairo.h>
#include <pango/pangocairo.h>

/* Lays the text out twice: once over a 0 x 0 surface just to learn its pixel size, then over a
   buffer of that size, where the glyph outlines are filled as a path. Both layouts go through
   set_text, so they share text and font and the measured size fits the drawing. */
int bench_floor_text(const char* text, const char* font);

static void set_text(PangoLayout* layout, const char* text, const char* font) {
  /* A length of -1 makes pango read up to the terminating NUL. */
  pango_layout_set_text(layout, text, -1);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  /* The layout keeps its own copy of the description, so this one can go at once. */
  pango_font_description_free(description);
}

int bench_floor_text(const char* text, const char* font) {
  int width = 0;
  int height = 0;
  cairo_surface_t* empty = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  cairo_t* measure = cairo_create(empty);
  PangoLayout* layout = pango_cairo_create_layout(measure);
  set_text(layout, text, font);
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  cairo_destroy(measure);
  cairo_surface_destroy(empty);

  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  unsigned char* pixels = malloc((size_t)stride * (size_t)height);
  memset(pixels, 0, (size_t)stride * (size_t)height);
  /* The surface borrows `pixels` without owning them, so the buffer is freed only after the
     surface is destroyed. */
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_t* context = cairo_create(surface);
  cairo_set_source_rgba(context, 1, 1, 1, 0);
  cairo_paint(context);
  layout = pango_cairo_create_layout(context);
  set_text(layout, text, font);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_GRAY);
  cairo_new_path(context);
  cairo_move_to(context, 0, 0);
  cairo_set_source_rgba(context, 1, 1, 1, 1);
  pango_cairo_update_layout(context, layout);
  pango_cairo_layout_path(context, layout);
  cairo_fill_preserve(context);
  g_object_unref(layout);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  const int first = pixels[0];
  free(pixels);
  return first + width;
}
