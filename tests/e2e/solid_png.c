/* Writes an opaque PNG of one colour: solid_png WIDTH HEIGHT RRGGBB OUT.png. For pictures
   larger than the test tools take. */
#include <stdio.h>
#include <stdlib.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: solid_png WIDTH HEIGHT RRGGBB OUT.png\n");
    return 2;
  }
  const int width = atoi(argv[1]);
  const int height = atoi(argv[2]);
  const unsigned long rgb = strtoul(argv[3], NULL, 16);
  if (width < 1 || height < 1) return 2;
  const size_t count = (size_t)width * (size_t)height;
  unsigned char* pixels = malloc(count * 4);
  if (pixels == NULL) return 1;
  for (size_t i = 0; i < count; ++i) {
    pixels[i * 4] = (unsigned char)(rgb >> 16);
    pixels[i * 4 + 1] = (unsigned char)(rgb >> 8);
    pixels[i * 4 + 2] = (unsigned char)rgb;
    pixels[i * 4 + 3] = 255;
  }
  const int ok = stbi_write_png(argv[4], width, height, 4, pixels, width * 4);
  free(pixels);
  return ok ? 0 : 1;
}
