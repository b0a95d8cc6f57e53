// Files that the tests make for themselves in a temporary directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace fixtures {

// A fresh directory under the system's temp dir, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

void writeBytes(const std::string& file, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> readBytes(const std::string& file);

// Pixels rows top first with `components` bytes each (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA).
void writePng(const std::string& file, int width, int height, int components, std::span<const std::uint8_t> pixels);
void writeJpeg(const std::string& file, int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace fixtures
