/* Prints how many pixels of the cursor image that the X server shows right now are not
   fully transparent, and the image's size: "VISIBLE WIDTHxHEIGHT". */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "cursor_image: no display\n");
    return 2;
  }
  int event_base = 0;
  int error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) {
    fprintf(stderr, "cursor_image: no XFIXES\n");
    return 2;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == NULL) {
    fprintf(stderr, "cursor_image: no cursor image\n");
    return 2;
  }
  /* Each pixel is an unsigned long holding ARGB in its low 32 bits. */
  long visible = 0;
  for (int i = 0; i < image->width * image->height; ++i) {
    if ((image->pixels[i] >> 24 & 0xff) != 0) ++visible;
  }
  printf("%ld %dx%d\n", visible, image->width, image->height);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
