// Whole frames of the timeline through vorlenta-frame, on llvmpipe.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gpu/gl/headless.hpp"
#include "gpu/gl/tests/limits.hpp"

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
  std::string out;  // standard output, a pipe
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// The prefix goes before the tool in the shell command: variables, or commands ending in ';'.
ToolRun runTool(const std::string& args, const std::string& prefix = "") {
  const fs::path err = scratch() / "err.txt";
  const std::string command =
      "cd '" VORLENTA_PICTURES "' && " + prefix + " '" VORLENTA_FRAME "' " + args + " 2>'" + err.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return ToolRun{-1, "popen failed", ""};
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(err), out};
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
  // Numbers are whole decimal ones in range: no hexadecimal, blank or wrapping past an int.
  for (const char* args : {"", "62000", "abc out.png", "nan out.png", "-inf out.png", "infinity out.png",
                           "0x10 out.png", "' 62000' out.png", "1e39 out.png", "62000 out.png 0x10",
                           "62000 out.png 64x", "62000 out.png '64x 64'", "62000 out.png ' 64x64'",
                           "62000 out.png 4294967360x4294967360", "62000 out.png 4294967297x1",
                           "62000 out.png 1x4294967297", "62000 out.png 64x64x64", "1 2 3 4"}) {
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

// A directory of its own for one case, empty.
fs::path caseDirectory(const std::string& name) {
  const fs::path dir = scratch() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

struct Picture {
  int width = 0;
  int height = 0;
};

std::optional<Picture> pngIn(const std::string& bytes) {
  Picture p;
  int components = 0;
  if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &p.width,
                            &p.height, &components) == 0) {
    return std::nullopt;
  }
  return p;
}

unsigned modeOf(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What stands in a case's directory before the write: an earlier file, a link to it, a link
// to nothing yet.
enum class Before { nothing, file, linkToFile, danglingLink };

// The directory holds frame.png (the name written to) and, for the links, made.png, their
// target; an earlier file is "earlier" with mode 0604.
void prepare(const fs::path& dir, Before before) {
  const fs::path file = dir / (before == Before::file ? "frame.png" : "made.png");
  if (before == Before::file || before == Before::linkToFile) {
    std::ofstream(file) << "earlier";
    fs::permissions(file, static_cast<fs::perms>(0604));
  }
  if (before == Before::linkToFile || before == Before::danglingLink) fs::create_symlink("made.png", dir / "frame.png");
}

// Past a file size limit of 512 bytes, the tool's picture cannot be written: the earlier
// file stays byte for byte, with its mode, the link stays a link, and nothing else is left.
TEST(FrameTool, AFailedWriteLeavesWhatStoodThereAsItWas) {
  struct Case {
    const char* name;
    Before before;
    std::set<std::string> names;
  };
  for (const Case& c : {Case{"new_file", Before::nothing, {}}, Case{"earlier_file", Before::file, {"frame.png"}},
                        Case{"link_to_a_file", Before::linkToFile, {"frame.png", "made.png"}},
                        Case{"dangling_link", Before::danglingLink, {"frame.png"}}}) {
    const fs::path dir = caseDirectory(std::string("failed-") + c.name);
    prepare(dir, c.before);
    const std::string out = (dir / "frame.png").string();
    const ToolRun run = runTool("44000 '" + out + "' 640x360", "ulimit -f 1;");
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, "vorlenta-frame: cannot write " + out + ": File too large\n") << c.name;
    EXPECT_EQ(namesIn(dir), c.names) << c.name;
    if (c.before == Before::file || c.before == Before::linkToFile) {
      const fs::path earlier = dir / (c.before == Before::file ? "frame.png" : "made.png");
      EXPECT_EQ(contents(earlier), "earlier") << c.name;
      EXPECT_EQ(modeOf(earlier), 0604u) << c.name;
    }
    if (c.before == Before::linkToFile || c.before == Before::danglingLink) {
      EXPECT_TRUE(fs::is_symlink(dir / "frame.png")) << c.name;
    }
  }
}

// A new file gets the mode fopen gives one (0666 less the umask), a replaced one keeps its
// own; a link stays and its target, also one that did not exist yet, takes the picture.
TEST(FrameTool, AWriteLandsWhereTheNameLeads) {
  struct Case {
    const char* name;
    Before before;
    const char* landsIn;
    unsigned mode;
    std::set<std::string> names;
  };
  for (const Case& c : {Case{"new_file", Before::nothing, "frame.png", 0640, {"frame.png"}},
                        Case{"earlier_file", Before::file, "frame.png", 0604, {"frame.png"}},
                        Case{"link_to_a_file", Before::linkToFile, "made.png", 0604, {"frame.png", "made.png"}},
                        Case{"dangling_link", Before::danglingLink, "made.png", 0640, {"frame.png", "made.png"}}}) {
    const fs::path dir = caseDirectory(std::string("written-") + c.name);
    prepare(dir, c.before);
    const ToolRun run = runTool("44000 '" + (dir / "frame.png").string() + "' 64x48", "umask 027;");
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(namesIn(dir), c.names) << c.name;
    const std::optional<Picture> picture = pngIn(contents(dir / c.landsIn));
    ASSERT_TRUE(picture) << c.name << ": no PNG in " << c.landsIn;
    EXPECT_EQ(picture->width, 64) << c.name;
    EXPECT_EQ(picture->height, 48) << c.name;
    EXPECT_EQ(modeOf(dir / c.landsIn), c.mode) << c.name;
    if (c.before == Before::linkToFile || c.before == Before::danglingLink) {
      EXPECT_TRUE(fs::is_symlink(dir / "frame.png")) << c.name;
    }
  }
}

// /dev/stdout is a link into /proc, here to a pipe: written straight through, as a device is.
TEST(FrameTool, WritesIntoAPipeThroughDevStdout) {
  const ToolRun run = runTool("44000 /dev/stdout 64x48");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::optional<Picture> picture = pngIn(run.out);
  ASSERT_TRUE(picture) << "no PNG on standard output";
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->height, 48);
}

// A file its user may not write is refused as fopen refuses it, though its directory would
// let it be replaced. As root, the tool runs as nobody for this.
TEST(FrameTool, AReadOnlyFileIsNotReplaced) {
  const fs::path dir = caseDirectory("read-only");
  fs::permissions(dir, fs::perms::all);
  const fs::path file = dir / "frame.png";
  std::ofstream(file) << "earlier";
  fs::permissions(file, static_cast<fs::perms>(0444));
  const std::string user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  const ToolRun run = runTool("44000 '" + file.string() + "' 64x48", user);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vorlenta-frame: cannot write " + file.string() + ": Permission denied\n");
  EXPECT_EQ(contents(file), "earlier");
  EXPECT_EQ(namesIn(dir), std::set<std::string>{"frame.png"});
}

// The largest frame the tool's context draws, read from a context of the same kind.
std::pair<int, int> offscreenLimit() {
  gpu::gl::Headless context;
  context.makeCurrent();
  const gpu::gl::testing::QueriedLimits limits = gpu::gl::testing::queryLimits();
  return {limits.offscreenWidth, limits.offscreenHeight};
}

// The size is held to what the context draws, one past it either way ends the tool with
// the sizes, at it the frame is written whole.
TEST(FrameTool, SizeIsHeldToTheContextsLimit) {
  const auto [width, height] = offscreenLimit();
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  const std::string most = std::to_string(width) + "x" + std::to_string(height);
  for (const std::string& size : {std::to_string(width + 1) + "x1", "1x" + std::to_string(height + 1)}) {
    const ToolRun run = runTool("62000 '" + (scratch() / "past.png").string() + "' " + size);
    EXPECT_EQ(run.status, 1) << size;
    EXPECT_EQ(run.err, "vorlenta-frame: a frame of " + size + " pixels is too large; this context draws at most " +
                           most + " pixels\n");
  }
  EXPECT_FALSE(fs::exists(scratch() / "past.png"));
  for (const Picture& p : {Picture{width, 1}, Picture{1, height}}) {
    const std::string size = std::to_string(p.width) + "x" + std::to_string(p.height);
    const ToolRun run = runTool("62000 '" + (scratch() / "at.png").string() + "' " + size);
    EXPECT_EQ(run.status, 0) << size << ": " << run.err;
    const std::optional<Picture> written = pngIn(contents(scratch() / "at.png"));
    ASSERT_TRUE(written) << size;
    EXPECT_EQ(written->width, p.width);
    EXPECT_EQ(written->height, p.height);
  }
}

// stb_image_write's PNG encoder counts in int: a size for which some frame would overflow
// it is refused before anything is drawn, the size below it goes on to the context.
TEST(FrameTool, SizeIsHeldToWhatThePngEncoderCounts) {
  const auto [width, height] = offscreenLimit();
  struct Case {
    const char* size;
    bool encodes;
    int width;
    int height;
  };
  std::string skipped;
  // Each pair lies on one side and the other of a bound: the filtered rows, (4 * width + 1) *
  // height bytes, at most 1431655757, and a row's filter sum, 4 * width * 128, within an int.
  for (const Case& c : {Case{"2691082x133", true, 2691082, 133}, Case{"2x159072862", false, 2, 159072862},
                        Case{"4194303x1", true, 4194303, 1}, Case{"4194304x1", false, 4194304, 1}}) {
    // Drawn and encoded, such a frame takes gigabytes and minutes.
    if (c.encodes && c.width <= width && c.height <= height) {
      skipped += std::string(" ") + c.size;
      continue;
    }
    const ToolRun run = runTool("62000 '" + (scratch() / "large.png").string() + "' " + c.size);
    EXPECT_EQ(run.status, 1) << c.size;
    const std::string reason = c.encodes ? " pixels is too large; this context draws at most " +
                                               std::to_string(width) + "x" + std::to_string(height) + " pixels"
                                         : " pixels is too large for the PNG encoder";
    EXPECT_EQ(run.err, "vorlenta-frame: a frame of " + std::string(c.size) + reason + "\n");
  }
  if (!skipped.empty()) GTEST_SKIP() << "this context draws" << skipped;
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
