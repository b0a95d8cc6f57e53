/* The text rasteriser's C half: lays a text out with pango and draws it with cairo into a
   malloc'd ARGB32 bitmap that the caller frees with destroy_text_image. */
#include <limits.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include <cairo.h>
#include <pango/pangocairo.h>

typedef struct Image {
  unsigned char* idata;
  int width;
  int height;
  int stride;
} Image;

/* The C++ side reads this record at these offsets. */
_Static_assert(sizeof(Image) == 24, "Image is 24 bytes");
_Static_assert(_Alignof(Image) == 8, "Image is aligned to 8 bytes");
_Static_assert(offsetof(Image, idata) == 0, "idata at 0");
_Static_assert(offsetof(Image, width) == 8, "width at 8");
_Static_assert(offsetof(Image, height) == 12, "height at 12");
_Static_assert(offsetof(Image, stride) == 16, "stride at 16");

Image* create_text_image(const char* text, const char* font);
void destroy_text_image(Image* image);

static void pangotext(PangoLayout* layout, const char* text, const char* font) {
  pango_layout_set_text(layout, text, -1);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

static void get_pixel_size(const char* text, const char* font, int* width, int* height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  cairo_t* context = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(context);
  pangotext(layout, text, font);
  pango_layout_get_pixel_size(layout, width, height);
  g_object_unref(layout);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
}

static void rendertext(cairo_t* context, const char* text, const char* font) {
  PangoLayout* layout = pango_cairo_create_layout(context);
  pangotext(layout, text, font);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_GRAY);
  cairo_new_path(context);
  cairo_move_to(context, 0, 0);
  cairo_set_source_rgba(context, 1, 1, 1, 1);
  pango_cairo_update_layout(context, layout);
  pango_cairo_layout_path(context, layout);
  cairo_fill_preserve(context);
  g_object_unref(layout);
}

/* cairo keeps no pixels for a surface 0 wide or high or beyond 32767, and the buffer size
   must fit a C int: such a text yields an empty bitmap, 0 x 0 with no buffer. */
static int drawable(int width, int height, int stride) {
  return width > 0 && height > 0 && width <= 32767 && height <= 32767 && stride > 0 &&
         (long long)stride * height <= INT_MAX;
}

Image* create_text_image(const char* text, const char* font) {
  Image* image = malloc(sizeof *image);
  if (image == NULL) return NULL;
  get_pixel_size(text, font, &image->width, &image->height);
  image->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image->width);
  if (!drawable(image->width, image->height, image->stride)) {
    image->idata = NULL;
    image->width = image->height = image->stride = 0;
    return image;
  }
  const size_t bytes = (size_t)image->stride * (size_t)image->height;
  image->idata = malloc(bytes);
  if (image->idata == NULL) {
    free(image);
    return NULL;
  }
  memset(image->idata, 0, bytes);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(image->idata, CAIRO_FORMAT_ARGB32, image->width, image->height, image->stride);
  cairo_t* context = cairo_create(surface);
  cairo_set_source_rgba(context, 1, 1, 1, 0);
  cairo_paint(context);
  rendertext(context, text, font);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  return image;
}

void destroy_text_image(Image* image) {
  if (image == NULL) return;
  free(image->idata);
  free(image);
}
