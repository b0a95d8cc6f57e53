// vorlenta-frame: loads the whole timeline as the demo does, renders the frame of one
// demo time headless and writes it as an RGBA PNG. Usage: TIME_MS OUT.png [WIDTHxHEIGHT]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "assets/load.hpp"
#include "core/fail.hpp"
#include "core/startup.hpp"
#include "gpu/gl/headless.hpp"
#include "render/frame.hpp"
#include "script/rawscenes.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
// The tool writes the file itself: stb's writer reports no failure of a write or a close.
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

namespace fs = std::filesystem;

const char* argv0 = "vorlenta-frame";

[[noreturn]] void usage() {
  core::dieWith(argv0, "usage: vorlenta-frame TIME_MS OUT.png [WIDTHxHEIGHT]");
}

// The whole text as one number of T: no blank, sign '+', base prefix or rest, in range.
template <typename T>
std::optional<T> whole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

float parseTime(std::string_view text) {
  const std::optional<float> t = whole<float>(text);
  if (!t || !std::isfinite(*t)) usage();
  return *t;
}

core::Size parseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) usage();
  const std::optional<int> width = whole<int>(text.substr(0, x));
  const std::optional<int> height = whole<int>(text.substr(x + 1));
  if (!width || !height || *width < 1 || *height < 1) usage();
  return core::Size{*width, *height};
}

// Whether stb_image_write's PNG encoder, which counts in int, takes an RGBA frame of this
// size whatever its pixels. To choose a row's filter it sums the row's filtered bytes, up
// to 128 each. It compresses the filtered rows, one byte a row and 4 a pixel, at 9 bits a
// byte at worst, into a buffer whose capacity grows as 3 * 2^k - 1 and overflows growing
// past 3 * 2^29 - 1: with 2 bytes of header, 10 bits of block header and end and 4 bytes
// of checksum, the output must stay within 3 * 2^29 - 2 bytes.
bool encoderTakes(const core::Size& size) {
  const std::int64_t row = std::int64_t{size.width} * 4;
  const std::int64_t filtered = (row + 1) * size.height;
  const std::int64_t largestOutput = 3 * (std::int64_t{1} << 29) - 2;
  return row * 128 <= std::numeric_limits<int>::max() && 2 + (9 * filtered + 10 + 7) / 8 + 4 <= largestOutput;
}

[[noreturn]] void cannotWrite(const std::string& path, int error) {
  core::dieWith(argv0, "cannot write " + path + ": " + std::strerror(error));
}

// Writes the bytes and closes the stream: 0, or the error of the write or else the close.
// Where durable, the bytes reach the disk before the close, so that a file renamed into
// place afterwards is whole even after a crash, and an error the disk reports late counts.
int writeAndClose(std::FILE* file, std::span<const unsigned char> bytes, bool durable = false) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       (!durable || (std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0));
  const int writeError = errno;
  if (std::fclose(file) != 0 && written) return errno;
  return written ? 0 : writeError;
}

// The file a write to path lands in: with a link as its last part, the file the link
// leads to, which for a dangling link does not exist yet.
fs::path landing(const std::string& path) {
  fs::path at = path;
  for (int links = 0; links < 40; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
    const fs::path real = fs::canonical(at, error);
    if (!error) return real;
    if (error != std::errc::no_such_file_or_directory) cannotWrite(path, error.value());
    // realpath follows no link whose target is missing, so that link's text is read.
    const fs::path text = fs::read_symlink(at, error);
    if (error) cannotWrite(path, error.value());
    at = text.is_absolute() ? text : at.parent_path() / text;
  }
  cannotWrite(path, ELOOP);
}

// A new file of its own beside the target, with the mode fopen gives a new file: 0666
// less the umask, which open applies.
int createBeside(const fs::path& target, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string own = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                            std::to_string(attempt);
    name = (target.parent_path() / own).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd != -1 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file the mode, if any, writes the bytes and closes it: 0 or the error.
int fill(int fd, std::optional<mode_t> mode, std::span<const unsigned char> bytes) {
  std::FILE* file = !mode || ::fchmod(fd, *mode) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  return writeAndClose(file, bytes, true);
}

// A device or a pipe (also through /dev/stdout, a link into /proc) takes the bytes as they
// come. A regular file is written anew beside itself and replaced only when complete, so a
// failed write leaves the earlier file as it was and no part of the new one; the new file
// keeps the earlier one's mode.
void writeFile(const std::string& path, std::span<const unsigned char> bytes) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) cannotWrite(path, errno);
  if (exists && !S_ISREG(existing.st_mode)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) cannotWrite(path, errno);
    if (const int error = writeAndClose(file, bytes)) cannotWrite(path, error);
    return;
  }
  const fs::path target = landing(path);
  // A file that fopen could not write is not replaced either.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) cannotWrite(path, errno);
  std::string temporary;
  const int fd = createBeside(target, temporary);
  if (fd == -1) cannotWrite(path, errno);
  int error = fill(fd, exists ? std::optional<mode_t>(existing.st_mode & 07777) : std::nullopt, bytes);
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    cannotWrite(path, error);
  }
}

void writePng(const std::string& path, const core::Size& size, const std::vector<std::uint8_t>& pixels) {
  int length = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> png(
      stbi_write_png_to_mem(pixels.data(), size.width * 4, size.width, size.height, 4, &length), std::free);
  if (!png) core::dieWith(argv0, "cannot encode the frame of " + path + " as PNG");
  writeFile(path, std::span<const unsigned char>(png.get(), static_cast<std::size_t>(length)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr) argv0 = argv[0];
  // A reader of its picture that leaves early makes the write fail, which is reported.
  core::prepareProcess(argv0);
  // Past a file size limit a write then fails and is reported; the signal would end the
  // tool with no line and its temporary file left.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc != 3 && argc != 4) usage();
  const float time = parseTime(argv[1]);
  const std::string out = argv[2];
  const core::Size size = argc == 4 ? parseSize(argv[3]) : core::Size{1280, 720};
  if (!encoderTakes(size)) {
    core::dieWith(argv0, "a frame of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                             " pixels is too large for the PNG encoder");
  }
  try {
    const std::vector<core::Scene> scenes = assets::loadAll(script::rawscenes());
    gpu::gl::Headless context(core::sceneTextures(scenes));
    const std::vector<std::uint8_t> pixels =
        context.render(render::renderFrame(size, time, scenes), size.width, size.height);
    writePng(out, size, pixels);
  } catch (const assets::LoadError& e) {
    core::dieWith(argv0, "user error (" + e.reason() + ")");
  } catch (const std::exception& e) {
    core::dieWith(argv0, e.what());
  }
  return 0;
}
