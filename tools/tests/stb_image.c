/* stb_image for reading the tool's PNGs back in the tests. */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
