/* Draws the demo's five pictures with cairo and pango and writes them as PNG files into the
   directory given as the only argument. Every name on them is invented. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "picture_layout.h"

/* Runs a table of painters, each on a fresh ARGB32 surface of its own size, and saves every result
   as a PNG until a write fails. Painters work from back to front, since cairo lays each shape over
   what is already there. The greeting and credits take their positions from the layout functions;
   the others work theirs out here. Painters and helpers share state through the cairo context: a
   plain fill or stroke clears the path, while the source colour and line width stay set until
   replaced, and several steps below count on that. */
static const double PI = 3.14159265358979323846;

/* `cx` is the middle of the text's line and `y` the top of its layout, not the baseline. */
static void text_at(cairo_t* cr, const char* text, const char* font, double cx, double y, Rgba colour) {
  draw_text(cr, centred_text(cr, plain_text(text, font, colour), cx, y));
}

static void fancy_text(cairo_t* cr, const char* text, const char* font, double cx, double y, Rgba top, Rgba bottom,
                       Rgba outline, double outline_width) {
  draw_text(cr, centred_text(cr, outlined_text(text, font, top, bottom, outline, outline_width), cx, y));
}

static void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  /* Drops the current point; otherwise the first arc would be joined to it by a stray line. */
  cairo_new_sub_path(cr);
  /* With y pointing down, growing angles run clockwise, so -PI/2 to 0 is the top right corner.
     Cairo joins each arc to the end of the one before with a straight line, which makes the sides.
     The radius must not exceed half the shorter side, or the corners overlap. */
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
  cairo_close_path(cr);
}

static void frame_path(cairo_t* cr, Frame frame) {
  rounded_rect(cr, frame.path.x0, frame.path.y0, frame.path.x1 - frame.path.x0, frame.path.y1 - frame.path.y0,
               frame.radius);
}

/* A rounded panel filled with a pattern (which it releases) and outlined; the outline's colour
   stays the source. */
static void framed_panel(cairo_t* cr, Frame frame, cairo_pattern_t* fill, Rgba border) {
  frame_path(cr, frame);
  cairo_set_source(cr, fill);
  /* Keeps the path for the stroke below, which then covers the fill's edge. */
  cairo_fill_preserve(cr);
  /* The context holds its own reference while the pattern is its source, so only the caller's is
     dropped here. Callers must not destroy the pattern again. */
  cairo_pattern_destroy(fill);
  cairo_set_source_rgba(cr, border.r, border.g, border.b, border.a);
  cairo_set_line_width(cr, frame.line_width);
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

static void draw_star(cairo_t* cr, Star star) {
  cairo_new_path(cr);
  /* Ten corners 36 degrees apart, outer and inner in turn. The first is at -90 degrees, straight
     up, so the star stands on two points. */
  for (int i = 0; i < 10; ++i) {
    const double angle = -PI / 2 + i * PI / 5;
    const double radius = i % 2 == 0 ? star.outer : star.inner;
    cairo_line_to(cr, star.cx + radius * cos(angle), star.cy + radius * sin(angle));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, star.colour.r, star.colour.g, star.colour.b, star.colour.a);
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
  /* A fixed seed lays the same wall on every run with the same fonts; unsigned arithmetic wraps by
     definition, so the multiplication below is well defined. */
  unsigned seed = 7;
  for (int row = 0; row * row_height < h; ++row) {
    /* Rows start off the left edge at two different offsets, so the edge is covered and the joints
       of neighbouring rows do not begin in line. */
    double x = row % 2 == 0 ? -40 : -110;
    while (x < w) {
      seed = seed * 1103515245u + 12345u;
      /* Uses the higher bits, as the low bits of such a generator repeat in short cycles. The grey
         and the font below come from other bits of the same value, so one step of the seed settles
         the whole brick. */
      const char* word = words[(seed >> 16) % (unsigned)count];
      /* Gives greys from 0.35 to 0.94 in steps of 0.01. */
      const double grey = 0.35 + ((seed >> 8) % 60) / 100.0;
      const char* font = (seed >> 4) % 5 == 0 ? "DejaVu Sans Mono Bold 17" : "DejaVu Sans Mono 17";
      PangoLayout* layout = layout_text(cr, word, font);
      int tw = 0;
      int th = 0;
      /* Measured after the font is chosen, since the brick's width follows the word's. */
      pango_layout_get_pixel_size(layout, &tw, &th);
      /* A brick behind each word, a shade lighter than the mortar. */
      rounded_rect(cr, x + 2, row * row_height + 2, tw + 16, row_height - 4, 4);
      /* The brick takes 35 percent of its word's grey, so the word stays readable on it whatever
         grey was drawn. */
      cairo_set_source_rgba(cr, grey * 0.35, grey * 0.35, grey * 0.35, 1);
      cairo_fill(cr);
      /* The brick starts at x + 2 and is 16 wider than the word, so starting the word at x + 10
         leaves 8 on both sides. The height is centred the same way: a word 20 high in a row of 32
         starts 6 down. */
      cairo_move_to(cr, x + 10, row * row_height + (row_height - th) / 2.0);
      cairo_set_source_rgba(cr, grey, grey, grey, 1);
      pango_cairo_show_layout(cr, layout);
      g_object_unref(layout);
      /* This brick ends at x + tw + 18 and the next begins at x + tw + 22, leaving 4 of mortar,
         the same as between rows. */
      x += tw + 20;
    }
  }
}

/* The greeting: a night sky with stars over a frame, the greeted party's name in the middle. */
static void tamlinparty(cairo_t* cr, int w, int h) {
  const Layout layout = greeting_layout(cr, w, h);
  vertical_gradient(cr, w, h, (Rgba){0.05, 0.06, 0.22, 1}, (Rgba){0.35, 0.10, 0.35, 1});
  for (int i = 0; i < layout.star_count; ++i) draw_star(cr, layout.stars[i]);
  /* A glowing moon behind the name. */
  cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.84, h * 0.22, 8, w * 0.84, h * 0.22, 60);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 1);
  /* The stops run from radius 8 to 60, so 0.35 falls at 8 + 0.35 * 52, about 26: a bright disc up
     to there, then a fading halo. */
  cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.9, 0.6, 0.9);
  /* Alpha reaches 0 at radius 60, just where the arc below ends, so the halo shows no rim. */
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_arc(cr, w * 0.84, h * 0.22, 60, 0, 2 * PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  /* Hills along the bottom. */
  cairo_move_to(cr, 0, h);
  /* Subtracting moves up, as y points down. The two waves have different lengths, so the skyline
     does not visibly repeat; it stays between 12 and 68 above the bottom edge. */
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, h - 40 - 18 * sin(x / 55.0) - 10 * sin(x / 17.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.03, 0.02, 0.08, 1);
  cairo_fill(cr);
  /* A double frame. */
  rounded_rect(cr, 8, 8, w - 16, h - 16, 14);
  /* This colour also strokes the inner frame below, which sets only its own line width. */
  cairo_set_source_rgba(cr, 0.95, 0.8, 0.4, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  frame_path(cr, layout.frame);
  cairo_set_line_width(cr, layout.frame.line_width);
  cairo_stroke(cr);
  /* The texts come last so that neither moon, hills nor frames cover them. */
  for (int i = 0; i < layout.text_count; ++i) draw_text(cr, layout.texts[i]);
}

/* Curled ornament lines on both sides of a title. */
static void ornament(cairo_t* cr, double x0, double x1, double y, Rgba colour) {
  /* The ornament is drawn from x0 towards x1, and dir mirrors every offset, so swapping the ends
     gives the mirror image for the right side. */
  const double dir = x1 > x0 ? 1 : -1;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  /* The centre lies one radius past x1, so the ring just touches the end of the line and reaches
     18 beyond it. */
  cairo_arc(cr, x1 + dir * 9, y, 9, 0, 2 * PI);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  /* A filled diamond astride the line, from 20 to 40 along it and 10 above and below. */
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
  /* The stroke is 5 wide on a path 4 inside the edge, so it stays 1.5 clear of the edge and is not
     cut off. framed_panel releases the pattern and leaves the border colour set, which the thinner
     inner line below uses. */
  framed_panel(cr, (Frame){{4, 4, w - 4, h - 4}, 40, 5}, panel, (Rgba){0.85, 0.65, 0.25, 1});
  rounded_rect(cr, 16, 16, w - 32, h - 32, 30);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgba gold = {0.95, 0.78, 0.35, 1};
  fancy_text(cr, "An evening of grandeur", "DejaVu Serif Bold Italic 52", w / 2.0, 58, (Rgba){1, 0.95, 0.7, 1},
             (Rgba){0.8, 0.5, 0.12, 1}, (Rgba){0.1, 0.0, 0.03, 1}, 5);
  /* Both lines stop 60 short of the centre. Their rings take 18 of that, leaving 42 on each side
     for the star, whose points reach 16. */
  ornament(cr, 60, w / 2.0 - 60, 186, gold);
  ornament(cr, w - 60, w / 2.0 + 60, 186, gold);
  draw_star(cr, (Star){w / 2.0, 186, 16, 6, gold});
}

/* The credits: who did what, with dotted leaders, on a steel-blue card. */
static void credits(cairo_t* cr, int w, int h) {
  const Layout layout = credits_layout(cr, w, h);
  cairo_pattern_t* card = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgba(card, 0, 0.10, 0.18, 0.30, 0.94);
  cairo_pattern_add_color_stop_rgba(card, 1, 0.03, 0.06, 0.14, 0.94);
  /* Takes over `card` and releases it, so there is no destroy call here. */
  framed_panel(cr, layout.frame, card, (Rgba){0.55, 0.80, 1.0, 1});
  cairo_set_source_rgba(cr, 0.75, 0.9, 1, 1);
  cairo_move_to(cr, 40, 60);
  cairo_line_to(cr, w - 40, 60);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < layout.text_count; ++i) draw_text(cr, layout.texts[i]);
  /* Drawing a text can leave a current point behind; without this the first dot's arc would be
     joined to it. */
  cairo_new_path(cr);
  cairo_set_source_rgba(cr, 0.55, 0.80, 1.0, 0.7);
  for (int i = 0; i < layout.leader_count; ++i) {
    const Leader leader = layout.leaders[i];
    /* The layout puts first and last on multiples of step, a whole number, so the sum stays exact
       and the dot at last is included. If first lies past last, nothing is drawn. */
    for (double x = leader.first; x <= leader.last; x += leader.step) {
      cairo_arc(cr, x, leader.y, leader.radius, 0, 2 * PI);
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
  /* Each stripe leans right by h on its way up, so starting at -h puts the first one's top at the
     left edge and fills the corner. Stripes are 20 wide, one every 48, and are gathered in one
     path for a single fill. */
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
  /* The whole picture can be filled because beyond the outer radius the last stop's alpha of 0
     carries on. */
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  /* Bars above and below. */
  for (int i = 0; i < 2; ++i) {
    /* Bars are 12 high, so y = h - 26 leaves 14 below the lower one, matching the 14 above the
       upper one. */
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
  /* The outline is 8 wide but shows only 4 around the letters, as the fill covers its inner half. */
  fancy_text(cr, "vorlenta", "DejaVu Sans Bold 118", w / 2.0, 38, (Rgba){0.85, 1, 1, 1}, (Rgba){0.2, 0.8, 0.9, 1},
             (Rgba){0.02, 0.08, 0.12, 1}, 8);
  text_at(cr, "www.vorlenta.invalid", "DejaVu Sans Mono Bold 30", w / 2.0, 236, (Rgba){1, 0.85, 0.95, 1});
  text_at(cr, "5.-7.11.2010  ·  Jyväskylä  ·  demoparty", "DejaVu Sans 20", w / 2.0, 292,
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
    /* Exit status 2 means wrong usage, 1 a picture that could not be written. */
    return 2;
  }
  /* Each size here is both the surface's and the one handed to the painter, so a painter needs no
     size of its own. */
  static const Picture pictures[] = {
      {"tex_b1_textwall_grey.png", 1024, 512, textwall},
      {"tex_b4_tamlinparty.png", GREETING_WIDTH, GREETING_HEIGHT, tamlinparty},
      {"tex_b5_aneveningofgrandeur.png", 1024, 256, aneveningofgrandeur},
      {"tex_b5_credits.png", CREDITS_WIDTH, CREDITS_HEIGHT, credits},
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
    /* The directory must already exist, as cairo creates none. A surface that failed to be created
       also reports its error here, so this one check covers both. */
    const cairo_status_t status = cairo_surface_write_to_png(surface, path);
    /* Released before the status is looked at, so the failing path frees it too. */
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      fprintf(stderr, "%s: %s: %s\n", argv[0], path, cairo_status_to_string(status));
      return 1;
    }
  }
  return 0;
}
