// Picture loading: reading a file whole, the texture and the size of a decoded picture.
#include "assets/picture.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace assets {

std::string ioKindWord(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return "does not exist";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
    case ENOTDIR:
      return "inappropriate type";
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
      return "resource exhausted";
    case EIO:
      return "hardware fault";
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      return "invalid argument";
    case EBUSY:
    case ETXTBSY:
      return "resource busy";
    case EINTR:
      return "interrupted";
    case ETIMEDOUT:
      return "timeout";
    case EOVERFLOW:
    case EFBIG:
      return "unsupported operation";
    default:
      return "failed";
  }
}

namespace {

[[noreturn]] void ioFailure(int error) { throw LoadError("IO error: " + ioKindWord(error)); }

}  // namespace

std::vector<std::uint8_t> readPictureFile(const std::string& file) {
  // Not blocking, so that opening a named pipe returns and fails as no regular file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) ioFailure(errno);
  std::vector<std::uint8_t> bytes;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    ioFailure(error);
  }
  // A pipe or a device would block or never end; like a directory, it is of the
  // inappropriate type for a picture.
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    ioFailure(EISDIR);
  }
  // Regular files say their size; reading then needs no growing.
  try {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  } catch (const std::exception&) {
    ::close(fd);
    ioFailure(ENOMEM);
  }
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    int error = errno;
    if (got > 0) {
      try {
        bytes.insert(bytes.end(), chunk, chunk + got);
        continue;
      } catch (const std::bad_alloc&) {
        error = ENOMEM;
      }
    }
    ::close(fd);
    ioFailure(error);
  }
  if (::close(fd) != 0) ioFailure(errno);
  return bytes;
}

gpu::Texture loadTexture_(const std::string& file) {
  DecodedPicture picture = decodePicture(readPictureFile(file), 4);
  // The texture keeps the decoded pixels until its upload instead of copying them.
  return gpu::Texture(picture.width, picture.height,
                      gpu::Texture::Pixels(picture.pixels.release(), DecodedPicture::release));
}

core::Size texture2DSizeFromImage(const DecodedPicture& picture) { return core::Size{picture.width, picture.height}; }

core::Size getTexture2DSize(const std::string& file) {
  return getTexture2DSize_(texture2DSizeFromImage, file);
}

}  // namespace assets
