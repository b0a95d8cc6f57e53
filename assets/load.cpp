// Scene loading.
#include "assets/load.hpp"

#include <stdexcept>
#include <utility>

#include "assets/font.hpp"
#include "assets/picture.hpp"
#include "assets/util.hpp"

namespace assets {

namespace {

// Turns raw scenes into loaded ones: load visits the variant, overload resolution picks the
// loadOne for the type it holds, and that one builds the texture and its size. Text scenes share
// the font below; picture scenes go through the file loader. loadAll does this in list order, so
// an exception partway leaves no partial list.
const std::string font = "Monospace 66";

core::Scene loadOne(const core::LoadMarquee& raw) {
  core::SizedTexture text = toTexture(raw.text_, font);
  return core::Marquee{raw.text_, std::move(text.texture), raw.scale_, text.size, raw.path_};
}

core::Scene loadOne(const core::LoadPicture& raw) {
  gpu::Texture texture = loadTexture_(raw.picTexturefile);
  // The texture call yields no size here, so this reads and decodes the same file again.
  const core::Size size = getTexture2DSize(raw.picTexturefile);
  return core::Picture{std::move(texture), raw.scale_, size, raw.pos_, raw.picbegins, raw.picends};
}

core::Scene loadOne(const core::LoadSinBrickwall& raw) {
  gpu::Texture texture = loadTexture_(raw.sinTexturefile);
  const core::Size size = getTexture2DSize(raw.sinTexturefile);
  return core::SinBrickwall{std::move(texture), size, raw.rawbegins, raw.rawends};
}

core::Scene loadOne(const core::LoadNick& raw) {
  core::SizedTexture text = toTexture(raw.nick_, font);
  return core::Nick{raw.nick_, std::move(text.texture), raw.scale_, text.size, raw.pos_, raw.time_};
}

}  // namespace

core::Scene load(const core::RawScene& raw) {
  return std::visit([](const auto& scene) { return loadOne(scene); }, raw);
}

std::vector<core::Scene> loadAll(const std::vector<core::RawScene>& raws) {
  // Without a font pango lays every text out as nothing and the run shows blank frames.
  if (!fontAvailable(font)) {
    throw std::runtime_error("no font can draw the texts: fontconfig offers none for \"" + font + "\"");
  }
  std::vector<core::Scene> scenes;
  scenes.reserve(raws.size());
  for (const core::RawScene& raw : raws) scenes.push_back(load(raw));
  return scenes;
}

}  // namespace assets
