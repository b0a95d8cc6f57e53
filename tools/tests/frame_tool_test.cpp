// Whole frames of the timeline through vorlenta-frame, on llvmpipe.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::array<int, 4> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  bool empty() const {
    return std::all_of(rgba.begin(), rgba.end(), [](std::uint8_t b) { return b == 0; });
  }
  // Largest red value in the box of screen coordinates around (x, y) with half-size r.
  int maxRed(float cx, float cy, float r) const {
    int best = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float sx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1;
        const float sy = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2;
        if (std::fabs(sx - cx) <= r && std::fabs(sy - cy) <= r) best = std::max(best, at(x, y)[0]);
      }
    }
    return best;
  }
};

struct ToolRun {
  int status;
  std::string err;
};

fs::path scratch() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("vorlenta-frame-test-" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(fs::temp_directory_path() / ("vorlenta-frame-test-" + std::to_string(::getpid())), ignored);
    });
    return d;
  }();
  return dir;
}

ToolRun runTool(const std::string& args, const std::string& environment = "") {
  const fs::path err = scratch() / "err.txt";
  const std::string command =
      "cd '" VORLENTA_PICTURES "' && " + environment + " '" VORLENTA_FRAME "' " + args + " 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  std::string text;
  if (FILE* f = std::fopen(err.c_str(), "rb")) {
    char buffer[4096];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    text.assign(buffer, n);
    std::fclose(f);
  }
  return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

Frame frameAt(const std::string& time, const std::string& size = "") {
  const fs::path out = scratch() / ("frame-" + time + ".png");
  const ToolRun run = runTool(time + " '" + out.string() + "' " + size);
  EXPECT_EQ(run.status, 0) << run.err;
  Frame frame;
  int components = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(out.c_str(), &frame.width, &frame.height, &components, 4), stbi_image_free);
  if (!pixels) {
    ADD_FAILURE() << "no PNG written for " << time;
    return frame;
  }
  EXPECT_EQ(components, 4) << "the PNG is not RGBA";
  frame.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(frame.width) * frame.height * 4);
  return frame;
}

TEST(FrameTool, WritesTheRequestedSizeDefault1280x720) {
  const Frame frame = frameAt("61000");
  EXPECT_EQ(frame.width, 1280);
  EXPECT_EQ(frame.height, 720);
  const Frame small = frameAt("61000", "320x200");
  EXPECT_EQ(small.width, 320);
  EXPECT_EQ(small.height, 200);
}

TEST(FrameTool, EmptyAndDrawnMomentsOfTheTimeline) {
  struct Case {
    const char* time;
    bool empty;
  };
  // The wall and the closing picture end at 67000 and the nicknames begin at 68000;
  // the nickname window ends at 76000. 7000 lies before any run's clock.
  for (const Case& c : {Case{"66999", false}, Case{"67000", true}, Case{"67999", true}, Case{"75999", false},
                        Case{"76000", true}, Case{"7000", false}}) {
    EXPECT_EQ(frameAt(c.time, "320x180").empty(), c.empty) << "at " << c.time;
  }
}

// The overlay's alpha at a screen uv and a demo time, as the fragment stage computes it.
float overlayAlpha(float x, float y, float timeMs) {
  const float t = timeMs / 1000.0f;
  const float s = std::sin(x * 20 + y * 20 + t) + std::sin(y * 10 * std::sin(t + x));
  return s <= 0.2f ? 0.2f : 0.0f;
}

float overlayMargin(float x, float y, float timeMs) {
  const float t = timeMs / 1000.0f;
  return std::fabs(std::sin(x * 20 + y * 20 + t) + std::sin(y * 10 * std::sin(t + x)) - 0.2f);
}

TEST(FrameTool, OverlayStripesTintTheGreetingPicture) {
  // Between these two moments only the stripes change over the upper part of the
  // greeting picture: where a stripe lies at the first moment and not at the second,
  // the pixel has moved 20 % of the way to (0.6, 0.1, 0.1).
  const float t1 = 44000;
  const float t2 = 44700;
  const Frame a = frameAt("44000");
  const Frame b = frameAt("44700");
  int tinted = 0;
  int kept = 0;
  for (int y = 0; y < a.height; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(a.height);
    const float sy = 1 - 2 * v;
    // The picture spans y 0.2 +- 0.553; below 0.0 the greeting marquees pass.
    if (sy < 0.05f || sy > 0.7f) continue;
    for (int x = 0; x < a.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(a.width);
      const float sx = 2 * u - 1;
      if (std::fabs(sx) > 0.45f) continue;
      if (overlayMargin(u, v, t1) < 0.05f || overlayMargin(u, v, t2) < 0.05f) continue;
      const float a1 = overlayAlpha(u, v, t1);
      const float a2 = overlayAlpha(u, v, t2);
      const auto p = a.at(x, y);
      const auto q = b.at(x, y);
      if (a1 == a2) {
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(p[c], q[c], 2) << "pixel " << x << "," << y;
        ++kept;
      } else if (a1 > a2) {
        const std::array<float, 3> tint{0.12f * 255, 0.02f * 255, 0.02f * 255};
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(p[c], 0.8f * q[c] + tint[c], 3) << "pixel " << x << "," << y;
        ++tinted;
      }
    }
  }
  EXPECT_GT(tinted, 1000);
  EXPECT_GT(kept, 1000);
}

TEST(FrameTool, NicknameAtFullStrengthAtItsPeak) {
  // Name 25 blinks first, about 1.07 tenths of a second into the window (68107 ms),
  // at about (0.77, 0.65); 0.9 s later its blink factor is about 0.3.
  const Frame peak = frameAt("68100");
  const Frame later = frameAt("69000");
  EXPECT_GE(peak.maxRed(0.7666f, 0.6533f, 0.03f), 250);
  const int faded = later.maxRed(0.7666f, 0.6533f, 0.03f);
  EXPECT_NEAR(faded, 0.307f * 255, 6);
}

TEST(FrameTool, BadArgumentsEndWithTheUsageLine) {
  for (const char* args : {"", "62000", "abc out.png", "nan out.png", "-inf out.png", "infinity out.png",
                           "62000 out.png 0x10", "62000 out.png 64x", "1 2 3 4"}) {
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 1) << "'" << args << "'";
    EXPECT_EQ(run.err, "vorlenta-frame: usage: vorlenta-frame TIME_MS OUT.png [WIDTHxHEIGHT]\n") << "'" << args << "'";
  }
}

TEST(FrameTool, AWriteThatFailsEndsWithTheFileAndTheReason) {
  struct Case {
    const char* name;
    std::string out;
    const char* size;
    const char* reason;
  };
  // A frame of 1280x720 is larger than the stream's buffer, so /dev/full refuses the write
  // itself; one of 4x4 waits in the buffer until the close.
  const std::string missing = (scratch() / "no-such-directory" / "frame.png").string();
  for (const Case& c : {Case{"open", missing, "64x64", "No such file or directory"},
                        Case{"write", "/dev/full", "1280x720", "No space left on device"},
                        Case{"close", "/dev/full", "4x4", "No space left on device"}}) {
    const ToolRun run = runTool(std::string("44000 '") + c.out + "' " + c.size);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, "vorlenta-frame: cannot write " + c.out + ": " + c.reason + "\n") << c.name;
  }
}

// Mesa offers an older GL when told to; the tool stops before drawing, with what it needs.
TEST(FrameTool, ContextBelowGl21EndsWithWhatIsNeeded) {
  for (const char* version : {"1.4", "2.0"}) {
    const fs::path out = scratch() / "old-gl.png";
    const ToolRun run = runTool("62000 '" + out.string() + "' 64x64", std::string("MESA_GL_VERSION_OVERRIDE=") + version);
    EXPECT_EQ(run.status, 1) << version;
    const std::string head = std::string("vorlenta-frame: OpenGL 2.1 with GLSL 1.20 is needed; this context offers OpenGL ") + version;
    EXPECT_EQ(run.err.rfind(head, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find("GLSL", head.size()), std::string::npos) << "GLSL is not asked of a GL below 2.1: " << run.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
