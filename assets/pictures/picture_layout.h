/* Where the texts, stars and leaders of the greeting and credits pictures stand, measured
   with pango before anything is drawn, so that the drawing and its checks share one record;
   and how a placed text is drawn. */
#ifndef VORLENTA_PICTURE_LAYOUT_H
#define VORLENTA_PICTURE_LAYOUT_H

#include <cairo.h>
#include <pango/pangocairo.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  double r, g, b, a;
} Rgba;

/* Edges in pixels: left, top, right, bottom. */
typedef struct {
  double x0, y0, x1, y1;
} Box;

/* One line of text. Plain when outline_width is 0 (drawn in `top`); otherwise filled with a
   gradient from `top` to `bottom` and stroked with `outline`. */
typedef struct {
  const char* text;
  const char* font;
  Rgba top, bottom, outline;
  double outline_width;
  /* The layout's top left corner. */
  double x, y;
  /* Everything the text paints, its outline included. */
  Box ink;
} Text;

typedef struct {
  double cx, cy, outer, inner;
  Rgba colour;
} Star;

/* A row of dots from the centre `first` to the centre `last`, `step` apart, joining the
   word `texts[word]` to the name `texts[name]`. */
typedef struct {
  int word, name;
  double first, last, step, y, radius;
} Leader;

/* A rounded frame line, drawn along `path`. */
typedef struct {
  Box path;
  double radius, line_width;
} Frame;

enum { GREETING_WIDTH = 512, GREETING_HEIGHT = 320, CREDITS_WIDTH = 512, CREDITS_HEIGHT = 256 };

enum { LAYOUT_MAX_TEXTS = 12, LAYOUT_MAX_STARS = 80, LAYOUT_MAX_LEADERS = 4 };

typedef struct {
  /* Texts must keep inside this frame. */
  Frame frame;
  int text_count;
  Text texts[LAYOUT_MAX_TEXTS];
  int star_count;
  Star stars[LAYOUT_MAX_STARS];
  int leader_count;
  Leader leaders[LAYOUT_MAX_LEADERS];
} Layout;

/* A layout of one text in one font, made for `cr`; the caller releases it. */
PangoLayout* layout_text(cairo_t* cr, const char* text, const char* font);

Text plain_text(const char* text, const char* font, Rgba colour);
Text outlined_text(const char* text, const char* font, Rgba top, Rgba bottom, Rgba outline, double outline_width);
/* The text placed centred on `cx` by its line's width, its layout's top at `y`. */
Text centred_text(cairo_t* cr, Text text, double cx, double y);

/* Draws the text where it was placed: plain, or filled with a vertical gradient and stroked
   with an outline. */
void draw_text(cairo_t* cr, Text text);

/* What lies inside the frame line. */
Box frame_inside(Frame frame);
Box star_box(Star star);

/* Both measure with a layout made for `cr`, the context the picture is drawn into. */
Layout greeting_layout(cairo_t* cr, int w, int h);
Layout credits_layout(cairo_t* cr, int w, int h);

#ifdef __cplusplus
}
#endif

#endif
