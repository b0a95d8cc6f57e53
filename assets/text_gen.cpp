// The call into the C text rasteriser.
#include "assets/text_gen.hpp"

extern "C" {
assets::Image* create_text_image(const char* text, const char* font);
void destroy_text_image(assets::Image* image);
}

namespace assets {

void ImageFree::operator()(Image* image) const { destroy_text_image(image); }

Image* createTextImage(const char* text, const char* font) { return create_text_image(text, font); }

}  // namespace assets
