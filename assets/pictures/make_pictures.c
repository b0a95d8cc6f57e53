/* Draws the demo's five pictures with cairo and pango and writes them as PNG files into the
   directory given as the only argument. Every name on them is invented. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <cairo.h>
#include <pango/pangocairo.h>

static const double PI = 3.14159265358979323846;

typedef struct {
  double r, g, b, a;
} Rgba;

/* A layout of one text in one font. */
static PangoLayout* layout_text(cairo_t* cr, const char* text, const char* font) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text, -1);
  return layout;
}

static void text_at(cairo_t* cr, const char* text, const char* font, double x, double y, int centred, Rgba colour) {
  PangoLayout* layout = layout_text(cr, text, font);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_move_to(cr, centred ? x - width / 2.0 : x, y);
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

/* A centred text filled with a vertical gradient and stroked with an outline. */
static void fancy_text(cairo_t* cr, const char* text, const char* font, double cx, double y, Rgba top, Rgba bottom,
                       Rgba outline, double outline_width) {
  PangoLayout* layout = layout_text(cr, text, font);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - width / 2.0, y);
  pango_cairo_layout_path(cr, layout);
  cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
  cairo_set_line_width(cr, outline_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + height);
  cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  g_object_unref(layout);
}

static void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
  cairo_close_path(cr);
}

/* A rounded panel inset from the picture's edges, filled with a pattern (which it releases) and
   outlined; the outline's colour stays the source. */
static void framed_panel(cairo_t* cr, double inset, double w, double h, double radius, cairo_pattern_t* fill,
                         Rgba border, double line_width) {
  rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_source_rgba(cr, border.r, border.g, border.b, border.a);
  cairo_set_line_width(cr, line_width);
  cairo_stroke(cr);
}

static void vertical_gradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

static void star(cairo_t* cr, double cx, double cy, double outer, double inner, Rgba colour) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double angle = -PI / 2 + i * PI / 5;
    const double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + radius * cos(angle), cy + radius * sin(angle));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(cr);
}

/* The picture wall: rows of words in many greys, laid like bricks. */
static void textwall(cairo_t* cr, int w, int h) {
  static const char* words[] = {"vorlenta", "raredu", "2010",      "demoparty", "jyväskylä", "5.-7.11.",
                                "kompot",   "shaders", "greetings", "invitation", "pixels",   "sine",
                                "wall",     "party",   "code",      "music",      "graphics", "welcome"};
  const int count = (int)(sizeof words / sizeof words[0]);
  vertical_gradient(cr, w, h, (Rgba){0.16, 0.16, 0.16, 1}, (Rgba){0.07, 0.07, 0.07, 1});
  const int row_height = 32;
  unsigned seed = 7;
  for (int row = 0; row * row_height < h; ++row) {
    double x = row % 2 == 0 ? -40 : -110;
    while (x < w) {
      seed = seed * 1103515245u + 12345u;
      const char* word = words[(seed >> 16) % (unsigned)count];
      const double grey = 0.35 + ((seed >> 8) % 60) / 100.0;
      const char* font = (seed >> 4) % 5 == 0 ? "DejaVu Sans Mono Bold 17" : "DejaVu Sans Mono 17";
      PangoLayout* layout = layout_text(cr, word, font);
      int tw = 0;
      int th = 0;
      pango_layout_get_pixel_size(layout, &tw, &th);
      /* A brick behind each word, a shade lighter than the mortar. */
      rounded_rect(cr, x + 2, row * row_height + 2, tw + 16, row_height - 4, 4);
      cairo_set_source_rgba(cr, grey * 0.35, grey * 0.35, grey * 0.35, 1);
      cairo_fill(cr);
      cairo_move_to(cr, x + 10, row * row_height + (row_height - th) / 2.0);
      cairo_set_source_rgba(cr, grey, grey, grey, 1);
      pango_cairo_show_layout(cr, layout);
      g_object_unref(layout);
      x += tw + 20;
    }
  }
}

/* The greeting: a night sky with stars over a frame, the greeted party's name in the middle. */
static void tamlinparty(cairo_t* cr, int w, int h) {
  vertical_gradient(cr, w, h, (Rgba){0.05, 0.06, 0.22, 1}, (Rgba){0.35, 0.10, 0.35, 1});
  unsigned seed = 11;
  for (int i = 0; i < 70; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % (unsigned)w;
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % (unsigned)h;
    const double size = 1.0 + (seed >> 4) % 4;
    star(cr, x, y, size * 2, size * 0.8, (Rgba){1, 1, 0.85, 0.4 + 0.15 * size});
  }
  /* A glowing moon behind the name. */
  cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.84, h * 0.22, 8, w * 0.84, h * 0.22, 60);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.9, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_arc(cr, w * 0.84, h * 0.22, 60, 0, 2 * PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  /* Hills along the bottom. */
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, h - 40 - 18 * sin(x / 55.0) - 10 * sin(x / 17.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.03, 0.02, 0.08, 1);
  cairo_fill(cr);
  /* A double frame. */
  rounded_rect(cr, 8, 8, w - 16, h - 16, 14);
  cairo_set_source_rgba(cr, 0.95, 0.8, 0.4, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  rounded_rect(cr, 18, 18, w - 36, h - 36, 8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  text_at(cr, "greetings to", "DejaVu Serif Italic 22", w / 2.0, 52, 1, (Rgba){0.9, 0.85, 1, 1});
  fancy_text(cr, "Tamlin Party", "DejaVu Sans Bold 44", w / 2.0, 100, (Rgba){1, 0.95, 0.6, 1}, (Rgba){1, 0.55, 0.2, 1},
             (Rgba){0.15, 0.02, 0.1, 1}, 6);
  fancy_text(cr, "2010", "DejaVu Sans Bold 40", w / 2.0, 178, (Rgba){0.7, 0.95, 1, 1}, (Rgba){0.3, 0.6, 1, 1},
             (Rgba){0.05, 0.02, 0.15, 1}, 5);
  text_at(cr, "from all of vorlenta", "DejaVu Sans 15", w / 2.0, h - 38, 1, (Rgba){0.85, 0.8, 0.95, 1});
}

/* Curled ornament lines on both sides of a title. */
static void ornament(cairo_t* cr, double x0, double x1, double y, Rgba colour) {
  const double dir = x1 > x0 ? 1 : -1;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, x1 + dir * 9, y, 9, 0, 2 * PI);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x0 + dir * 20, y);
  cairo_line_to(cr, x0 + dir * 30, y - 10);
  cairo_line_to(cr, x0 + dir * 40, y);
  cairo_line_to(cr, x0 + dir * 30, y + 10);
  cairo_close_path(cr);
  cairo_fill(cr);
}

/* The title: gold serif lettering on a dark translucent panel. */
static void aneveningofgrandeur(cairo_t* cr, int w, int h) {
  cairo_pattern_t* panel = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(panel, 0, 0.20, 0.05, 0.10, 0.92);
  cairo_pattern_add_color_stop_rgba(panel, 0.5, 0.06, 0.01, 0.05, 0.92);
  cairo_pattern_add_color_stop_rgba(panel, 1, 0.20, 0.05, 0.10, 0.92);
  framed_panel(cr, 4, w, h, 40, panel, (Rgba){0.85, 0.65, 0.25, 1}, 5);
  rounded_rect(cr, 16, 16, w - 32, h - 32, 30);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgba gold = {0.95, 0.78, 0.35, 1};
  fancy_text(cr, "An evening of grandeur", "DejaVu Serif Bold Italic 52", w / 2.0, 58, (Rgba){1, 0.95, 0.7, 1},
             (Rgba){0.8, 0.5, 0.12, 1}, (Rgba){0.1, 0.0, 0.03, 1}, 5);
  ornament(cr, 60, w / 2.0 - 60, 186, gold);
  ornament(cr, w - 60, w / 2.0 + 60, 186, gold);
  star(cr, w / 2.0, 186, 16, 6, gold);
}

/* The credits: who did what, with dotted leaders, on a steel-blue card. */
static void credits(cairo_t* cr, int w, int h) {
  static const char* roles[][2] = {{"code", "kuuraparta"},
                                   {"graphics", "sammalsilmä"},
                                   {"music", "nollapiste"},
                                   {"organising", "routakieli"}};
  cairo_pattern_t* card = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgba(card, 0, 0.10, 0.18, 0.30, 0.94);
  cairo_pattern_add_color_stop_rgba(card, 1, 0.03, 0.06, 0.14, 0.94);
  framed_panel(cr, 3, w, h, 18, card, (Rgba){0.55, 0.80, 1.0, 1}, 3);
  text_at(cr, "credits", "DejaVu Sans Bold 26", w / 2.0, 14, 1, (Rgba){0.75, 0.9, 1, 1});
  cairo_move_to(cr, 40, 60);
  cairo_line_to(cr, w - 40, 60);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double y = 76 + i * 42;
    text_at(cr, roles[i][0], "DejaVu Sans Mono 17", 36, y, 0, (Rgba){0.6, 0.75, 0.9, 1});
    PangoLayout* name = layout_text(cr, roles[i][1], "DejaVu Sans Bold 19");
    int nw = 0;
    int nh = 0;
    pango_layout_get_pixel_size(name, &nw, &nh);
    cairo_move_to(cr, w - 36 - nw, y - 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    pango_cairo_show_layout(cr, name);
    g_object_unref(name);
    for (double x = 170; x < w - 50 - nw; x += 9) {
      cairo_arc(cr, x, y + 17, 1.6, 0, 2 * PI);
      cairo_set_source_rgba(cr, 0.55, 0.80, 1.0, 0.7);
      cairo_fill(cr);
    }
  }
}

/* The web banner: the party's name glowing over diagonal stripes, its address below. */
static void vorlentaweb(cairo_t* cr, int w, int h) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.15, 0.20);
  cairo_pattern_add_color_stop_rgb(sky, 0.5, 0.05, 0.30, 0.35);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.15, 0.05, 0.25);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  for (int x = -h; x < w; x += 48) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h, 0);
    cairo_line_to(cr, x + h + 20, 0);
    cairo_line_to(cr, x + 20, h);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
  cairo_fill(cr);
  /* Soft glow where the name stands. */
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.42, 20, w / 2.0, h * 0.42, w * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.4, 1, 0.9, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.4, 1, 0.9, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  /* Bars above and below. */
  for (int i = 0; i < 2; ++i) {
    const double y = i == 0 ? 14 : h - 26;
    cairo_pattern_t* bar = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(bar, 0, 1, 0.4, 0.7, 0);
    cairo_pattern_add_color_stop_rgba(bar, 0.5, 1, 0.4, 0.7, 1);
    cairo_pattern_add_color_stop_rgba(bar, 1, 1, 0.4, 0.7, 0);
    cairo_rectangle(cr, 0, y, w, 12);
    cairo_set_source(cr, bar);
    cairo_fill(cr);
    cairo_pattern_destroy(bar);
  }
  fancy_text(cr, "vorlenta", "DejaVu Sans Bold 118", w / 2.0, 38, (Rgba){0.85, 1, 1, 1}, (Rgba){0.2, 0.8, 0.9, 1},
             (Rgba){0.02, 0.08, 0.12, 1}, 8);
  text_at(cr, "www.vorlenta.invalid", "DejaVu Sans Mono Bold 30", w / 2.0, 236, 1, (Rgba){1, 0.85, 0.95, 1});
  text_at(cr, "5.-7.11.2010  ·  Jyväskylä  ·  demoparty", "DejaVu Sans 20", w / 2.0, 292, 1,
          (Rgba){0.8, 0.95, 1, 0.95});
}

typedef struct {
  const char* name;
  int width;
  int height;
  void (*draw)(cairo_t*, int, int);
} Picture;

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s output-directory\n", argv[0]);
    return 2;
  }
  static const Picture pictures[] = {
      {"tex_b1_textwall_grey.png", 1024, 512, textwall},
      {"tex_b4_tamlinparty.png", 512, 320, tamlinparty},
      {"tex_b5_aneveningofgrandeur.png", 1024, 256, aneveningofgrandeur},
      {"tex_b5_credits.png", 512, 256, credits},
      {"tex_b5_vorlentaweb.png", 1024, 384, vorlentaweb},
  };
  for (size_t i = 0; i < sizeof pictures / sizeof pictures[0]; ++i) {
    const Picture* p = &pictures[i];
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p->width, p->height);
    cairo_t* cr = cairo_create(surface);
    p->draw(cr, p->width, p->height);
    cairo_destroy(cr);
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", argv[1], p->name);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      fprintf(stderr, "%s: %s: %s\n", argv[0], path, cairo_status_to_string(status));
      return 1;
    }
  }
  return 0;
}
