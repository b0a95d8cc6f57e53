// Our one build of stb_image, with its long user-facing failure messages and a zeroing allocator.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "assets/picture.hpp"

namespace {

// stb_image hands out buffers it has not filled for some truncated files (an 18-byte
// TGA header decodes as an image), so every block it gets is zeroed, grown parts too.
// A header in front of each block remembers its size for the growing.
constexpr std::size_t header = alignof(std::max_align_t) > sizeof(std::size_t) ? alignof(std::max_align_t)
                                                                                : sizeof(std::size_t);

void* zeroedMalloc(std::size_t size) {
  if (size > SIZE_MAX - header) return nullptr;
  auto* block = static_cast<unsigned char*>(std::calloc(1, header + size));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &size, sizeof size);
  return block + header;
}

void zeroedFree(void* p) {
  if (p != nullptr) std::free(static_cast<unsigned char*>(p) - header);
}

void* zeroedRealloc(void* p, std::size_t size) {
  if (p == nullptr) return zeroedMalloc(size);
  if (size > SIZE_MAX - header) return nullptr;
  auto* block = static_cast<unsigned char*>(p) - header;
  std::size_t old = 0;
  std::memcpy(&old, block, sizeof old);
  auto* grown = static_cast<unsigned char*>(std::realloc(block, header + size));
  if (grown == nullptr) return nullptr;
  if (size > old) std::memset(grown + header + old, 0, size - old);
  std::memcpy(grown, &size, sizeof size);
  return grown + header;
}

}  // namespace

#define STBI_MALLOC(size) zeroedMalloc(size)
#define STBI_REALLOC(p, size) zeroedRealloc(p, size)
#define STBI_FREE(p) zeroedFree(p)
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

// What stb_image's HDR decoder meets in a file, found by walking the header and the
// runs as it does. Its run-length reader never ends when the data stops inside a
// scanline: every read past the end gives a zero count, which takes no pixel. Its flat
// reader (narrow or wide pictures, or a scanline that is not run-length encoded) leaves
// a pixel as whatever its stack held when the data stops before it.
struct HdrReading {
  bool runsEndEarly = false;
  // The last header line runs to the end of the file: there are no pixels to read at all.
  bool headerUnended = false;
  // The file size that the flat pixels need, when they are read flat.
  std::size_t flatEnd = 0;
};

HdrReading readHdrAsTheDecoder(const stbi_uc* data, int size, int components) {
  stbi__context s;
  stbi__start_mem(&s, data, size);
  if (!stbi__hdr_test(&s)) return {};
  char buffer[STBI__HDR_BUFLEN];
  stbi__hdr_gettoken(&s, buffer);
  bool valid = false;
  while (stbi__hdr_gettoken(&s, buffer)[0] != 0) valid = valid || std::strcmp(buffer, "FORMAT=32-bit_rle_rgbe") == 0;
  char* token = stbi__hdr_gettoken(&s, buffer);
  if (!valid || std::strncmp(token, "-Y ", 3) != 0) return {};
  const long height = std::strtol(token + 3, &token, 10);
  while (*token == ' ') ++token;
  if (std::strncmp(token, "+X ", 3) != 0) return {};
  const long width = std::strtol(token + 3, nullptr, 10);
  // The decoder's own size errors end by themselves.
  if (height > STBI_MAX_DIMENSIONS || width > STBI_MAX_DIMENSIONS ||
      !stbi__mad4sizes_valid(static_cast<int>(width), static_cast<int>(height), components != 0 ? components : 3,
                             sizeof(float), 0)) {
    return {};
  }
  std::size_t at = static_cast<std::size_t>(s.img_buffer - data);
  const auto end = static_cast<std::size_t>(size);
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels > 0 && at == end && (end == 0 || data[end - 1] != '\n')) return {false, true, 0};
  if (width < 8 || width >= 32768) return {false, false, at + 4 * pixels};
  auto next = [&] { return at < end ? data[at++] : (++at, 0); };
  for (long row = 0; row < height; ++row) {
    const int c1 = next();
    const int c2 = next();
    const int high = next();
    // Such a scanline is taken as the first pixel, and the rest is read flat after it.
    if (c1 != 2 || c2 != 2 || (high & 0x80) != 0) return {false, false, at + 1 + 4 * (pixels - 1)};
    if (((high << 8) | next()) != width) return {};
    for (int channel = 0; channel < 4; ++channel) {
      for (long done = 0; done < width;) {
        if (at >= end) return {true, false, 0};
        int count = next();
        if (count > 128) {
          count -= 128;
          next();
        } else {
          at += static_cast<std::size_t>(count);
        }
        if (count > width - done) return {};
        done += count;
      }
    }
  }
  return {};
}

// stb_image's JPEG decoder writes past its Huffman table arrays when a table header
// counts more than 256 codes. The guard walks the markers as the decoder does, with the
// decoder's own readers for all but the tables, and stops where the decoder would fail.
enum class Tables { fit, tooLong, failing };

// One table definition segment: its codes are counted before the decoder's table build
// would write them. Code lengths that the build refuses fail the file as corrupt, as a
// refusal here does, so they need no check of their own.
Tables readTables(stbi__jpeg& z) {
  int left = stbi__get16be(z.s) - 2;
  while (left > 0) {
    const int q = stbi__get8(z.s);
    if ((q >> 4) > 1 || (q & 15) > 3) return Tables::failing;
    int codes = 0;
    for (int i = 0; i < 16; ++i) codes += stbi__get8(z.s);
    if (codes > 256) return Tables::tooLong;
    for (int i = 0; i < codes; ++i) stbi__get8(z.s);
    left -= 17 + codes;
  }
  return left == 0 ? Tables::fit : Tables::failing;
}

Tables readSegment(stbi__jpeg& z, int marker) {
  if (marker == 0xc4) return readTables(z);
  return stbi__process_marker(&z, marker) != 0 ? Tables::fit : Tables::failing;
}

// The frame checks that the decoder makes only when it decodes the pixels.
bool frameDecodable(const stbi__jpeg& z) {
  const stbi__context& s = *z.s;
  if (!stbi__mad3sizes_valid(static_cast<int>(s.img_x), static_cast<int>(s.img_y), s.img_n, 0)) return false;
  int hMax = 1;
  int vMax = 1;
  for (int i = 0; i < s.img_n; ++i) {
    hMax = std::max(hMax, z.img_comp[i].h);
    vMax = std::max(vMax, z.img_comp[i].v);
  }
  for (int i = 0; i < s.img_n; ++i) {
    if (hMax % z.img_comp[i].h != 0 || vMax % z.img_comp[i].v != 0) return false;
  }
  // The decoder then allocates each component's buffers, of whole MCUs, and fails as out
  // of memory where a size overflows an int, before any later table. Only the sizes are
  // checked: buffers that fit are taken as allocated, as finding out would take the
  // memory, so a frame that the system has no room for is refused as corrupt instead.
  const int mcuW = hMax * 8;
  const int mcuH = vMax * 8;
  const int mcuX = (static_cast<int>(s.img_x) + mcuW - 1) / mcuW;
  const int mcuY = (static_cast<int>(s.img_y) + mcuH - 1) / mcuH;
  for (int i = 0; i < s.img_n; ++i) {
    const int w2 = mcuX * z.img_comp[i].h * 8;
    const int h2 = mcuY * z.img_comp[i].v * 8;
    if (!stbi__mad2sizes_valid(w2, h2, 15)) return false;
    if (z.progressive && !stbi__mad3sizes_valid(w2, h2, static_cast<int>(sizeof(short)), 15)) return false;
  }
  return true;
}

// Skips a scan's entropy-coded data to the marker that ends it: 0xff, fill bytes, then
// neither a stuffed zero nor a restart. The decoder's bit reader stops at that marker when
// it reads the data through; where it parts from this walk (it stops short, or meets a
// restart out of turn) it finds the same marker or fails the file as corrupt.
void skipEntropyCodedData(stbi__jpeg& z) {
  while (!stbi__at_eof(z.s)) {
    if (stbi__get8(z.s) != 0xff) continue;
    stbi_uc c = stbi__get8(z.s);
    while (c == 0xff) c = stbi__get8(z.s);
    if (c != 0 && !STBI__RESTART(c)) {
      z.marker = c;
      return;
    }
  }
}

bool jpegTableTooLong(const stbi_uc* data, int size) {
  // No other kind that the decoder tries first starts with 0xff.
  if (size == 0 || data[0] != 0xff) return false;
  stbi__context s;
  stbi__start_mem(&s, data, size);
  const auto jpeg = std::make_unique<stbi__jpeg>();
  stbi__jpeg& z = *jpeg;
  z.s = &s;
  z.marker = STBI__MARKER_none;
  if (!stbi__SOI(stbi__get_marker(&z))) return false;
  int m = stbi__get_marker(&z);
  while (!stbi__SOF(m)) {
    if (const Tables t = readSegment(z, m); t != Tables::fit) return t == Tables::tooLong;
    m = stbi__get_marker(&z);
    // Padding between segments, as the decoder allows before the frame.
    while (m == STBI__MARKER_none) {
      if (stbi__at_eof(&s)) return false;
      m = stbi__get_marker(&z);
    }
  }
  z.progressive = stbi__SOF_progressive(m);
  if (!stbi__process_frame_header(&z, STBI__SCAN_header) || !frameDecodable(z)) return false;
  // Scans, and the tables and other segments before, between and after them.
  for (m = stbi__get_marker(&z); !stbi__EOI(m); m = stbi__get_marker(&z)) {
    if (stbi__SOS(m)) {
      if (!stbi__process_scan_header(&z)) return false;
      skipEntropyCodedData(z);
    } else if (stbi__DNL(m)) {
      if (stbi__get16be(&s) != 4 || static_cast<stbi__uint32>(stbi__get16be(&s)) != s.img_y) return false;
    } else if (const Tables t = readSegment(z, m); t != Tables::fit) {
      return t == Tables::tooLong;
    }
  }
  return false;
}

// stb_image reads the numbers of a PNM header into an int with no check on overflow.
// The three numbers are read as it reads them; a refusal is for one that passes INT_MAX.
bool pnmNumberOverflows(const stbi_uc* data, int size) {
  stbi__context s;
  stbi__start_mem(&s, data, size);
  if (stbi__get8(&s) != 'P') return false;
  const int kind = stbi__get8(&s);
  if (kind != '5' && kind != '6') return false;
  char c = static_cast<char>(stbi__get8(&s));
  for (int number = 0; number < 3; ++number) {
    stbi__pnm_skip_whitespace(&s, &c);
    for (int value = 0; !stbi__at_eof(&s) && stbi__pnm_isdigit(c); c = static_cast<char>(stbi__get8(&s))) {
      const int digit = c - '0';
      if (value > (INT_MAX - digit) / 10) return true;
      value = value * 10 + digit;
    }
  }
  return false;
}

// stb_image widens a PNM of 16-bit samples as if they were 8-bit ones and then reads
// past its buffer; such a file is decoded as stored and widened afterwards.
bool pnmOf16Bits(const stbi_uc* data, int size) {
  stbi__context s;
  stbi__start_mem(&s, data, size);
  return stbi__pnm_is16(&s) != 0;
}

// stb_image grows its buffer to what an IDAT chunk claims before it reads the chunk, so
// a file of a few bytes can make it allocate, and the zeroing touch, up to 2 GiB. Finds
// the first claim beyond the end of the file that the decoder would act on, to be cut to
// one byte more than the file still holds: the decode then fails where it would have
// ("Corrupt PNG"), having allocated no more than the file's size. Claims that reach
// 2^31 are left alone; the decoder refuses them before allocating.
struct IdatClaim {
  std::size_t at;
  std::uint32_t cutTo;
};

std::optional<IdatClaim> idatClaimBeyondTheEnd(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
  };
  constexpr std::uint32_t idat = 0x49444154;
  constexpr std::uint32_t iend = 0x49454e44;
  std::uint64_t stored = 0;
  for (std::size_t chunk = 8; chunk + 8 <= bytes.size();) {
    const std::uint64_t length = be32(chunk);
    const std::uint32_t type = be32(chunk + 4);
    const std::size_t left = bytes.size() - (chunk + 8);
    if (type == iend) break;
    if (type == idat && stored + length < (std::uint64_t{1} << 31)) {
      if (length > left) return IdatClaim{chunk, static_cast<std::uint32_t>(left + 1)};
      stored += length;
    }
    if (length > left) break;
    chunk += 8 + static_cast<std::size_t>(length) + 4;
  }
  return std::nullopt;
}

struct FreeBytes {
  void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};
using Bytes = std::unique_ptr<std::uint8_t, FreeBytes>;

// The file's bytes followed by zeros up to `size`; calloc leaves the pages of a long run
// of zeros untouched.
Bytes zeroPadded(std::span<const std::uint8_t> bytes, std::size_t size) {
  Bytes copy(static_cast<std::uint8_t*>(std::calloc(size, 1)));
  if (copy == nullptr) throw std::bad_alloc();
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return copy;
}

}  // namespace

namespace assets {

// Some failures set no reason (a PNG whose IDAT claims 2^31 bytes or more) or an empty one
// (a GIF without a frame); this one stands in.
constexpr const char* unexplainedFailure = "Image not decodable";

void DecodedPicture::release(std::uint8_t* pixels) { stbi_image_free(pixels); }

void DecodedPicture::Free::operator()(std::uint8_t* pixels) const { release(pixels); }

std::span<const std::uint8_t> DecodedPicture::bytes() const {
  return {pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                            static_cast<std::size_t>(components)};
}

DecodedPicture decodePicture(std::span<const std::uint8_t> bytes, int components) {
  // The decoder takes an int count; larger files cannot be handed over whole.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw LoadError("IO error: resource exhausted");
  static const stbi_uc none = 0;
  int width = 0;
  int height = 0;
  int stored = 0;
  const stbi_uc* data = bytes.empty() ? &none : bytes.data();
  auto size = static_cast<int>(bytes.size());
  const HdrReading hdr = readHdrAsTheDecoder(data, size, components);
  if (hdr.runsEndEarly) throw LoadError("bad RLE data in HDR");
  if (hdr.headerUnended) throw LoadError("corrupt HDR");
  if (jpegTableTooLong(data, size)) throw LoadError("Corrupt JPEG");
  if (pnmNumberOverflows(data, size)) throw LoadError("PNM too large");
  // A copy of the file, mended where the decoder would go wrong on it; `data` and `size`
  // then describe the copy.
  Bytes mended;
  if (hdr.flatEnd > bytes.size()) {
    if (hdr.flatEnd > static_cast<std::size_t>(INT_MAX)) throw LoadError("IO error: resource exhausted");
    // Missing pixels read as zeros, as the decoder reads any other missing byte.
    mended = zeroPadded(bytes, hdr.flatEnd);
    size = static_cast<int>(hdr.flatEnd);
  } else if (const std::optional<IdatClaim> claim = idatClaimBeyondTheEnd(bytes)) {
    mended = zeroPadded(bytes, bytes.size());
    for (std::size_t i = 0; i < 4; ++i) mended.get()[claim->at + i] = static_cast<std::uint8_t>(claim->cutTo >> (24 - 8 * i));
  }
  if (mended != nullptr) data = mended.get();
  const bool widenAfter = components != 0 && pnmOf16Bits(data, size);
  // A successful decode leaves the previous failure's reason in place, and the guards'
  // readers above set reasons of their own.
  stbi__g_failure_reason = nullptr;
  stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &stored, widenAfter ? 0 : components);
  if (pixels != nullptr && widenAfter && stored != components) {
    pixels = stbi__convert_format(pixels, stored, components, static_cast<unsigned>(width), static_cast<unsigned>(height));
  }
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    throw LoadError(reason != nullptr && *reason != '\0' ? reason : unexplainedFailure);
  }
  return DecodedPicture{width, height, components != 0 ? components : stored,
                        std::unique_ptr<std::uint8_t, DecodedPicture::Free>(pixels)};
}

}  // namespace assets
