/* Lays out the greeting and credits pictures: every text measured by its ink, the stars kept
   off the texts, the leaders fitted between a word's ink and its name's; and draws a text. */
#include "picture_layout.h"

#include <math.h>
#include <stddef.h>

/* Works out where texts, stars and leaders go before anything is painted. measure gets a text's
   ink relative to its corner, and the placing helpers shift it to the final spot and store it in
   the Text. draw_text later lays out the same string again at that corner; both go through
   layout_text, which keeps stored ink and painted pixels in step. The greeting must place its
   texts before its stars, since each star is tested against them. The caller owns the layout
   returned here and releases it with g_object_unref. */
PangoLayout* layout_text(cairo_t* cr, const char* text, const char* font) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text, -1);
  return layout;
}

void draw_text(cairo_t* cr, Text text) {
  PangoLayout* layout = layout_text(cr, text.text, text.font);
  /* A path left over in the context would otherwise be stroked and filled along with the glyphs. */
  cairo_new_path(cr);
  cairo_move_to(cr, text.x, text.y);
  /* Width 0 marks a plain text: it uses only the `top` colour and no gradient. */
  if (text.outline_width == 0) {
    cairo_set_source_rgba(cr, text.top.r, text.top.g, text.top.b, text.top.a);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    return;
  }
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  pango_cairo_layout_path(cr, layout);
  cairo_set_source_rgba(cr, text.outline.r, text.outline.g, text.outline.b, text.outline.a);
  cairo_set_line_width(cr, text.outline_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  /* The outline goes first and the path is kept, so the fill below covers the half of the stroke
     lying inside the glyphs. Of an outline 6 wide, 3 remain visible. */
  cairo_stroke_preserve(cr);
  /* The gradient spans the layout's height from the text's own y, so it moves with the text. */
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, text.y, 0, text.y + height);
  cairo_pattern_add_color_stop_rgba(fill, 0, text.top.r, text.top.g, text.top.b, text.top.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, text.bottom.r, text.bottom.g, text.bottom.b, text.bottom.a);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  g_object_unref(layout);
}

Box frame_inside(Frame frame) {
  /* Strokes are centred on their path, so half the line lies inside it: a path at 18 with a line
     of 1.5 leaves room from 18.75. */
  const double half = frame.line_width / 2;
  return (Box){frame.path.x0 + half, frame.path.y0 + half, frame.path.x1 - half, frame.path.y1 - half};
}

Box star_box(Star star) {
  /* Bounds the circle through the outer points, so it is slightly larger than the star itself. */
  return (Box){star.cx - star.outer, star.cy - star.outer, star.cx + star.outer, star.cy + star.outer};
}

static int boxes_meet(Box a, Box b, double clearance) {
  /* Strict comparisons: boxes exactly `clearance` apart do not meet. */
  return a.x0 < b.x1 + clearance && b.x0 < a.x1 + clearance && a.y0 < b.y1 + clearance && b.y0 < a.y1 + clearance;
}

/* The text's ink and the width pango gives its line, relative to the layout's corner. */
typedef struct {
  Box ink;
  /* Pango's logical width, which counts the room around the glyphs; alignment uses this, while
     clearance tests use the ink. */
  double width;
} Measure;

static Measure measure(cairo_t* cr, const char* text, const char* font, double outline_width) {
  PangoLayout* layout = layout_text(cr, text, font);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  g_object_unref(layout);
  /* The outline is stroked with round joins, so it reaches half its width past the glyphs. */
  const double grow = ceil(outline_width / 2);
  return (Measure){{ink.x - grow, ink.y - grow, ink.x + ink.width + grow, ink.y + ink.height + grow}, logical.width};
}

static Text placed(Text text, double x, double y, Box ink) {
  text.x = x;
  text.y = y;
  /* Turns ink relative to the corner into picture coordinates. It must use the same x and y that
     are stored for drawing. */
  text.ink = (Box){x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1};
  return text;
}

Text centred_text(cairo_t* cr, Text text, double cx, double y) {
  const Measure m = measure(cr, text.text, text.font, text.outline_width);
  return placed(text, cx - m.width / 2, y, m.ink);
}

/* Centred on `cx`, its ink's bottom at `bottom`. */
static Text centred_above(cairo_t* cr, Text text, double cx, double bottom) {
  const Measure m = measure(cr, text.text, text.font, text.outline_width);
  /* Ink ending 20 below the corner with `bottom` at 240 puts the corner at 220, so the ink ends
     exactly at 240. */
  return placed(text, cx - m.width / 2, bottom - m.ink.y1, m.ink);
}

static Text left_at(cairo_t* cr, Text text, double x, double y) {
  return placed(text, x, y, measure(cr, text.text, text.font, text.outline_width).ink);
}

static Text right_at(cairo_t* cr, Text text, double right, double y) {
  const Measure m = measure(cr, text.text, text.font, text.outline_width);
  /* Aligns the logical right edge, so the ink itself may end slightly before or after `right`. */
  return placed(text, right - m.width, y, m.ink);
}

Text plain_text(const char* text, const char* font, Rgba colour) {
  /* Fields not named are zero, so outline_width is 0 and draw_text takes its plain branch. The
     position and ink stay zero until a placing helper sets them. */
  return (Text){.text = text, .font = font, .top = colour};
}

Text outlined_text(const char* text, const char* font, Rgba top, Rgba bottom, Rgba outline, double outline_width) {
  return (Text){
      .text = text, .font = font, .top = top, .bottom = bottom, .outline = outline, .outline_width = outline_width};
}

/* Sees only the texts already counted in the layout. */
static int meets_a_text(const Layout* layout, Box box, double clearance) {
  for (int i = 0; i < layout->text_count; ++i)
    if (boxes_meet(layout->texts[i].ink, box, clearance)) return 1;
  return 0;
}

Layout greeting_layout(cairo_t* cr, int w, int h) {
  /* The counts start at zero through the initialiser and serve below as the index of the next free
     slot. */
  Layout layout = {.frame = {{18, 18, w - 18, h - 18}, 8, 1.5}};
  const Box inside = frame_inside(layout.frame);
  /* Room between the frame line and the ink of the line nearest it. */
  const double margin = 9;
  const Text texts[] = {
      centred_text(cr, plain_text("greetings to", "DejaVu Serif Italic 22", (Rgba){0.9, 0.85, 1, 1}), w / 2.0, 52),
      centred_text(cr,
                   outlined_text("Tamlin Party", "DejaVu Sans Bold 44", (Rgba){1, 0.95, 0.6, 1},
                                 (Rgba){1, 0.55, 0.2, 1}, (Rgba){0.15, 0.02, 0.1, 1}, 6),
                   w / 2.0, 100),
      centred_text(cr,
                   outlined_text("2010", "DejaVu Sans Bold 40", (Rgba){0.7, 0.95, 1, 1}, (Rgba){0.3, 0.6, 1, 1},
                                 (Rgba){0.05, 0.02, 0.15, 1}, 5),
                   w / 2.0, 178),
      centred_above(cr, plain_text("from all of vorlenta", "DejaVu Sans 15", (Rgba){0.85, 0.8, 0.95, 1}), w / 2.0,
                    inside.y1 - margin),
  };
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) layout.texts[layout.text_count++] = texts[i];
  /* Stars where they fall, except near a text: a star there would show between its letters,
     so another place is drawn for it. */
  const double clearance = 4;
  /* A fixed seed gives the same sky each time for the same size and fonts. */
  unsigned seed = 11;
  /* The limit on tries ends the loop even when the texts leave no room, so star_count may come out
     below 70. */
  for (int tries = 0; layout.star_count < 70 && tries < 1000; ++tries) {
    seed = seed * 1103515245u + 12345u;
    /* A whole number from 0 to w - 1, so w must be above zero, and likewise h below. A star near
       the border may be cut by the picture's edge. */
    const double x = (seed >> 8) % (unsigned)w;
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % (unsigned)h;
    const double size = 1.0 + (seed >> 4) % 4;
    /* size is 1 to 4, so the outer radius runs from 2 to 8 and the alpha from 0.55 to 1: larger
       stars are also brighter. */
    const Star star = {x, y, size * 2, size * 0.8, {1, 1, 0.85, 0.4 + 0.15 * size}};
    if (!meets_a_text(&layout, star_box(star), clearance)) layout.stars[layout.star_count++] = star;
  }
  return layout;
}

Layout credits_layout(cairo_t* cr, int w, int h) {
  static const char* roles[][2] = {{"code", "kuuraparta"},
                                   {"graphics", "sammalsilmä"},
                                   {"music", "nollapiste"},
                                   {"organising", "routakieli"}};
  Layout layout = {.frame = {{3, 3, w - 3, h - 3}, 18, 3}};
  layout.texts[layout.text_count++] =
      centred_text(cr, plain_text("credits", "DejaVu Sans Bold 26", (Rgba){0.75, 0.9, 1, 1}), w / 2.0, 14);
  /* Room between a text's ink and the nearest dot's edge. */
  const double gap = 8;
  const double step = 9;
  const double radius = 1.6;
  for (int i = 0; i < 4; ++i) {
    const double y = 76 + i * 42;
    /* Indices are kept because the leader refers to its word and name by their place in
       layout.texts. */
    const int word = layout.text_count++;
    layout.texts[word] =
        left_at(cr, plain_text(roles[i][0], "DejaVu Sans Mono 17", (Rgba){0.6, 0.75, 0.9, 1}), 36, y);
    const int name = layout.text_count++;
    layout.texts[name] =
        right_at(cr, plain_text(roles[i][1], "DejaVu Sans Bold 19", (Rgba){1, 1, 1, 1}), w - 36, y - 2);
    /* Every row's dots sit on one grid of columns, so the rows' dots line up. */
    const double first = step * ceil((layout.texts[word].ink.x1 + gap + radius) / step);
    /* Rounding goes inwards, up for first and down for last, so the gap can only grow. With word
       ink ending at 130, 139.6 rounds up to 144; with name ink starting at 400, 390.4 rounds down
       to 387. */
    const double last = step * floor((layout.texts[name].ink.x0 - gap - radius) / step);
    /* If word and name leave no room, first ends up past last and the row is drawn without dots. */
    layout.leaders[layout.leader_count++] = (Leader){word, name, first, last, step, y + 17, radius};
  }
  return layout;
}
