// stb_image as it comes (its own malloc, symbols private to this file), for the floor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "bench/floors.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace bench {

// Loads a file into one malloc'd buffer and has stb_image decode it from memory, so the cost
// covers both reading and decoding; a file that cannot be opened or decoded gives 0.
int floorDecode(const char* file, int components) {
  const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  ::fstat(fd, &st);
  auto* bytes = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(st.st_size)));
  ssize_t got = 0;
  // A read may deliver less than was asked for, so the loop resumes at `got`; end of file or an
  // error stops it early.
  while (got < st.st_size) {
    const ssize_t n = ::read(fd, bytes + got, static_cast<std::size_t>(st.st_size - got));
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  int width = 0;
  int height = 0;
  int stored = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(got), &width, &height, &stored, components);
  std::free(bytes);
  stbi_image_free(pixels);
  return pixels != nullptr ? width : 0;
}

}  // namespace bench
