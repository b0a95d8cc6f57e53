// Scene records shared by every subsystem: raw scenes as the script writes them,
// loaded scenes holding their textures, paths and the timing helpers that write them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "gpu/texture.hpp"

namespace core {

struct Point {
  float x;
  float y;
};

Point pnt(float x, float y);

// One timed milestone of a marquee's motion.
struct TP {
  Point coord;
  float millis;
};

struct Path {
  TP begin;
  TP stable;
  TP fadeout;
  TP end;
};

struct LoadMarquee {
  std::string text_;
  float scale_;
  Path path_;
};

struct LoadPicture {
  std::string picTexturefile;
  float scale_;
  float picbegins;
  float picends;
  Point pos_;
};

struct LoadSinBrickwall {
  std::string sinTexturefile;
  float rawbegins;
  float rawends;
};

struct LoadNick {
  std::string nick_;
  float scale_;
  Point pos_;
  float time_;  // tenths of a second after the nickname window opens
};

using RawScene = std::variant<LoadMarquee, LoadPicture, LoadSinBrickwall, LoadNick>;

// Pixel size of a texture, width first.
struct Size {
  int width;
  int height;
};

struct SizedTexture {
  gpu::Texture texture;
  Size size;
};

struct Marquee {
  std::string text;
  gpu::Texture texture;
  float scale;
  Size size;
  Path path;
};

struct Picture {
  gpu::Texture texture;
  float scale;
  Size size;
  Point pos;
  float begins;
  float ends;
};

struct SinBrickwall {
  gpu::Texture texture;
  Size size;
  float begins;
  float ends;
};

struct Nick {
  std::string nick;
  gpu::Texture texture;
  float scale;
  Size size;
  Point pos;
  float blinkTime;
};

using Scene = std::variant<Marquee, Picture, SinBrickwall, Nick>;

// The texture of every scene, in list order.
std::vector<gpu::Texture> sceneTextures(const std::vector<Scene>& scenes);

// A span (start, end) in which a text rests on screen, in ms of demo time.
struct Span {
  float start;
  float end;
};

inline constexpr float defMarqueeTime = 300.0f;

float calcBegin(const Span& span);
float calcStable(const Span& span);
float calcFadeout(const Span& span);
float calcEnd(const Span& span);

Path stationaryPath(float x, float y, float t0, float t1);

}  // namespace core
