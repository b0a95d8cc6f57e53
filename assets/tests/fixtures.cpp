// Test fixture files, PNGs and JPEGs written with stb_image_write.
#include "fixtures.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace fixtures {

TempDir::TempDir() {
  // mkdtemp writes over the six trailing X's in place, so the pattern must be a mutable string;
  // afterwards it holds the real directory name.
  std::string pattern = (std::filesystem::temp_directory_path() / "assets-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temp dir");
  dir_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test process.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void writeBytes(const std::string& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one check covers opening and
  // writing.
  if (!out) throw std::runtime_error("cannot write " + file);
}

std::vector<std::uint8_t> readBytes(const std::string& file) {
  // A file that cannot be opened gives an empty vector, not an exception, so callers that depend
  // on the content check for emptiness.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePng(const std::string& file, int width, int height, int components, std::span<const std::uint8_t> pixels) {
  // The last argument is the row stride in bytes; rows are packed without padding.
  if (stbi_write_png(file.c_str(), width, height, components, pixels.data(), width * components) == 0) {
    throw std::runtime_error("cannot write " + file);
  }
}

void writeJpeg(const std::string& file, int width, int height, std::span<const std::uint8_t> rgb) {
  if (stbi_write_jpg(file.c_str(), width, height, 3, rgb.data(), 95) == 0) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace fixtures
