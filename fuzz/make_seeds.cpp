// Writes small pictures of every kind the decoder knows into a directory: the picture
// fuzzer's seed corpus, and the good files of the end-to-end test of user files.
// Usage: make_seeds DIR
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using Bytes = std::vector<std::uint8_t>;

// Some row sizes below depend on this being 8: grey1Png puts a whole row of one-bit pixels into a
// single byte.
constexpr int side = 8;

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

void putBe32(Bytes& to, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putLe16(Bytes& to, unsigned v) {
  to.push_back(static_cast<std::uint8_t>(v));
  to.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putBe16(Bytes& to, unsigned v) {
  to.push_back(static_cast<std::uint8_t>(v >> 8));
  to.push_back(static_cast<std::uint8_t>(v));
}

// A gradient with some structure, `components` bytes per pixel.
Bytes pattern(int width, int height, int components) {
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast keeps the low 8 bits, so values wrap. For x = 1, y = 1, c = 0 the byte is (37 +
      // 91) ^ 1 = 129.
      for (int c = 0; c < components; ++c) pixels.push_back(static_cast<std::uint8_t>((x * 37 + y * 91 + c * 53) ^ (x * y)));
    }
  }
  return pixels;
}

// Runs one of stb's writers with a callback that appends to `out`, so output delivered in several
// pieces ends up joined in order. The callback has to convert to a plain function pointer and so
// captures nothing; `out` reaches it through the context pointer.
Bytes collect(auto&& write) {
  Bytes out;
  write([](void* context, void* data, int size) {
    auto* bytes = static_cast<const std::uint8_t*>(data);
    static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), bytes, bytes + size);
  }, &out);
  return out;
}

// CRC-32 bit by bit, from index `from` to the end. The term 0u - (crc & 1u) is all ones when the
// lowest bit is set and zero otherwise, which applies the polynomial without a branch.
std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `type` must have four characters, as four are copied. The length counts the data alone, while
// the checksum also covers the type, so `start` is taken after the length is written. An IEND
// chunk has length 0 and a checksum over its four letters.
void pngChunk(Bytes& png, const char* type, const Bytes& data) {
  putBe32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  append(png, data);
  putBe32(png, crc32(png, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes zlibStored(const Bytes& data) {
  Bytes z = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs once even for empty data, because a deflate stream needs a final block.
  do {
    // A stored block gives its length in 16 bits, hence the limit of 65535.
    const std::size_t n = std::min<std::size_t>(data.size() - at, 65535);
    // The final-block flag is set only on the block that reaches the end of the data; the other
    // header bits stay 0, which means stored.
    z.push_back(at + n == data.size() ? 1 : 0);
    putLe16(z, static_cast<unsigned>(n));
    // The format repeats the length as its one's complement, which lets a decoder check it.
    putLe16(z, static_cast<unsigned>(~n & 0xffff));
    z.insert(z.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < data.size());
  // Adler-32 over the uncompressed data: `a` is 1 plus the sum of the bytes, `b` the sum of the
  // successive values of `a`. A single byte 5 gives a = 6 and b = 6.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBe32(z, (b << 16) | a);
  return z;
}

// A PNG of the given header fields whose rows (each `rowBytes` long, filter 0) are taken from `rows`.
Bytes png(std::uint32_t width, std::uint32_t height, int depth, int colourType, std::size_t rowBytes, const Bytes& rows,
          const std::vector<std::pair<const char*, Bytes>>& extra) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  putBe32(header, width);
  putBe32(header, height);
  header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
  pngChunk(out, "IHDR", header);
  // The extra chunks go before IDAT in the order given, which a palette needs: PLTE must precede
  // both tRNS and the pixels.
  for (const auto& [type, data] : extra) pngChunk(out, type, data);
  Bytes filtered;
  // The number of rows comes from `rows`, not from `height`, which is how hugePng claims far more
  // than it holds. `rows` must be a whole multiple of `rowBytes`, since each row is copied in
  // full.
  for (std::size_t row = 0; row * rowBytes < rows.size(); ++row) {
    filtered.push_back(0);
    filtered.insert(filtered.end(), rows.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                    rows.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
  }
  pngChunk(out, "IDAT", zlibStored(filtered));
  pngChunk(out, "IEND", {});
  return out;
}

Bytes palettePng() {
  Bytes palette;
  for (int i = 0; i < 16; ++i) palette.insert(palette.end(), {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 16), static_cast<std::uint8_t>(i * 7)});
  // Only the first four of the 16 colours get an alpha here; PNG treats the rest as opaque.
  const Bytes alpha = {0, 64, 128, 255};
  // 4 bits per index: two pixels in a byte.
  return png(side, side, 4, 3, side / 2, pattern(side / 2, side, 1), {{"PLTE", palette}, {"tRNS", alpha}});
}

// Four channels of two bytes make 8 bytes per pixel, so a row is 64 bytes and the pattern is drawn
// as 64 single bytes.
Bytes rgba16Png() { return png(side, side, 16, 6, side * 8, pattern(side * 8, side, 1), {}); }

Bytes grey1Png() { return png(side, side, 1, 0, 1, pattern(1, side, 1), {}); }

// A PNG header that claims 100000 x 100000 RGBA pixels, with a few rows of data.
Bytes hugePng() { return png(100000, 100000, 8, 6, 16, pattern(16, 4, 1), {}); }

// A 4-colour GIF. A clear code after every second pixel keeps the LZW codes 3 bits wide.
Bytes gif() {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  putLe16(out, side);
  putLe16(out, side);
  out.insert(out.end(), {0x81, 0, 0});  // a global table of 4 colours
  out.insert(out.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  out.insert(out.end(), {0x21, 0xf9, 4, 1, 0, 0, 3, 0});  // colour 3 transparent
  out.push_back(0x2c);
  putLe16(out, 0);
  putLe16(out, 0);
  putLe16(out, side);
  putLe16(out, side);
  out.push_back(0);
  // With size 2 the codes 0 to 3 are colours, 4 clears the table and 5 ends the data, and codes
  // start 3 bits wide.
  out.push_back(2);  // LZW minimum code size
  std::vector<int> codes;
  for (int i = 0; i < side * side; ++i) {
    if (i % 2 == 0) codes.push_back(4);
    // Adding the row number shifts each row by one colour, which gives diagonal stripes: row 0
    // starts with colour 0, row 1 with colour 1.
    codes.push_back((i + i / side) % 4);
  }
  codes.push_back(5);
  Bytes packed;
  unsigned bits = 0;
  int count = 0;
  for (int code : codes) {
    // Codes are packed from the lowest bit up. The first three, 4, 0 and 1, give 4 + (1 << 6) =
    // 0x44 with 9 bits held; that byte is written and one bit carries over.
    bits |= static_cast<unsigned>(code) << count;
    count += 3;
    while (count >= 8) {
      packed.push_back(static_cast<std::uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  }
  if (count > 0) packed.push_back(static_cast<std::uint8_t>(bits));
  // GIF data comes in sub-blocks of at most 255 bytes, each after its length; the 0 written after
  // the loop ends the list.
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at), packed.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.insert(out.end(), {0, 0x3b});
  return out;
}

// An uncompressed 3-channel RGB Photoshop file: header, three empty sections, the planes.
Bytes psd() {
  Bytes out = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
  putBe16(out, 3);
  putBe32(out, side);
  putBe32(out, side);
  putBe16(out, 8);
  putBe16(out, 3);
  for (int section = 0; section < 3; ++section) putBe32(out, 0);
  // Compression 0: the planes follow as raw bytes.
  putBe16(out, 0);
  // The decoder reads these 192 bytes as three planes of 64, not as interleaved pixels, so the
  // picture differs from the other RGB seeds.
  append(out, pattern(side, side, 3));
  return out;
}

// `kind` and `components` must agree: '6' is binary RGB with 3, '5' binary grey with 1. The single
// newline after 255 separates the header from the pixels.
Bytes pnm(char kind, int components) {
  const std::string header = std::string("P") + kind + "\n" + std::to_string(side) + " " + std::to_string(side) + "\n255\n";
  Bytes out(header.begin(), header.end());
  append(out, pattern(side, side, components));
  return out;
}

Bytes jpegSegment(std::uint8_t marker, const Bytes& body) {
  Bytes out = {0xff, marker};
  // The length includes its own two bytes but not the marker: the 65-byte quantisation table is
  // written with length 67.
  putBe16(out, static_cast<unsigned>(body.size() + 2));
  append(out, body);
  return out;
}

// A progressive grey JPEG, 16 x 8, of two blocks in restart intervals of their own: a DC
// scan, then an AC scan whose table is defined between the two after a fill byte. Each
// table holds one code of one bit. An Exif segment and a comment hold bytes that read as a
// table definition of too many codes, which the decoder skips.
Bytes progressiveJpeg() {
  const Bytes oneCode = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes lookalike = {0xff, 0xc4, 0x00, 0x40, 0x00};
  lookalike.resize(lookalike.size() + 16, 0xff);
  Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
  append(exif, lookalike);
  Bytes quantisation(65, 1);
  quantisation[0] = 0;
  Bytes dc = {0x00};
  append(dc, oneCode);
  Bytes ac = {0x10};
  append(ac, oneCode);
  // Each 0x7f is one block: a 0 bit, the table's only code, then padding with ones. The restart
  // marker 0xff 0xd0 parts the two blocks. Symbol 0 means no change in the DC scan and end of
  // block in the AC scan, so the same bytes serve both.
  const Bytes blocks = {0x7f, 0xff, 0xd0, 0x7f};
  Bytes out = {0xff, 0xd8};
  append(out, jpegSegment(0xe1, exif));
  append(out, jpegSegment(0xdb, quantisation));
  append(out, jpegSegment(0xc2, {8, 0, 8, 0, 16, 1, 1, 0x11, 0}));
  // A restart interval of one block, which the marker inside `blocks` relies on.
  append(out, jpegSegment(0xdd, {0, 1}));
  append(out, jpegSegment(0xc4, dc));
  append(out, jpegSegment(0xda, {1, 1, 0x00, 0, 0, 0}));
  append(out, blocks);
  out.push_back(0xff);
  append(out, jpegSegment(0xfe, lookalike));
  append(out, jpegSegment(0xc4, ac));
  // This scan covers coefficients 1 to 63; the first one covered only 0.
  append(out, jpegSegment(0xda, {1, 1, 0x00, 1, 63, 0}));
  append(out, blocks);
  out.insert(out.end(), {0xff, 0xd9});
  return out;
}

void save(const std::string& file, const Bytes& bytes) {
  // Replaces a file of the same name but does not create the directory, which must exist. A failed
  // open also shows in the check after the write.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_seeds: cannot write %s\n", file.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::vector<float> hdrPixels = [] {
    std::vector<float> v;
    // Dividing by 64 spreads the values from 0 to almost 4, so some are brighter than the 1.0 at
    // which ordinary formats stop.
    for (std::uint8_t b : pattern(side, side, 3)) v.push_back(static_cast<float>(b) / 64.0f);
    return v;
  }();
  struct Seed {
    std::string name;
    Bytes bytes;
  };
  std::vector<Seed> seeds;
  for (int components = 1; components <= 4; ++components) {
    static const std::array<const char*, 4> names = {"grey", "grey_alpha", "rgb", "rgba"};
    const Bytes pixels = pattern(side, side, components);
    seeds.push_back({std::string(names[static_cast<std::size_t>(components - 1)]) + ".png", collect([&](auto f, void* c) {
                       stbi_write_png_to_func(f, c, side, side, components, pixels.data(), side * components);
                     })});
  }
  const Bytes rgb = pattern(side, side, 3);
  const Bytes rgba = pattern(side, side, 4);
  seeds.push_back({"palette.png", palettePng()});
  seeds.push_back({"rgba16.png", rgba16Png()});
  seeds.push_back({"grey1.png", grey1Png()});
  seeds.push_back({"huge.png", hugePng()});
  seeds.push_back({"baseline.jpg", collect([&](auto f, void* c) { stbi_write_jpg_to_func(f, c, side, side, 3, rgb.data(), 90); })});
  seeds.push_back({"picture.bmp", collect([&](auto f, void* c) { stbi_write_bmp_to_func(f, c, side, side, 4, rgba.data()); })});
  seeds.push_back({"picture.tga", collect([&](auto f, void* c) { stbi_write_tga_to_func(f, c, side, side, 4, rgba.data()); })});
  seeds.push_back({"picture.hdr", collect([&](auto f, void* c) { stbi_write_hdr_to_func(f, c, side, side, 3, hdrPixels.data()); })});
  seeds.push_back({"picture.gif", gif()});
  seeds.push_back({"picture.psd", psd()});
  seeds.push_back({"picture.ppm", pnm('6', 3)});
  seeds.push_back({"picture.pgm", pnm('5', 1)});
  seeds.push_back({"progressive.jpg", progressiveJpeg()});
  seeds.push_back({"padded.pgm", [] {
                     const std::string header = "P5\n# header numbers with leading zeros\n0000000008 08\n000255\n";
                     Bytes out(header.begin(), header.end());
                     append(out, pattern(side, side, 1));
                     return out;
                   }()});

  for (const Seed& seed : seeds) {
    save(dir + "/" + seed.name, seed.bytes);
    // Broken variants: cut in the middle, and bits flipped in the header and further in.
    save(dir + "/truncated_" + seed.name, Bytes(seed.bytes.begin(), seed.bytes.begin() + static_cast<std::ptrdiff_t>(seed.bytes.size() / 2)));
    Bytes flipped = seed.bytes;
    // The bit flipped depends on the position: 13 % 8 and 21 % 8 are both 5, so both bytes change
    // by 0x20. In a PNG the first falls in the IHDR type and the second in the height. The size
    // check skips positions beyond a short seed.
    for (std::size_t at : {std::size_t{13}, std::size_t{21}, flipped.size() / 2, flipped.size() * 3 / 4}) {
      if (at < flipped.size()) flipped[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
    }
    save(dir + "/flipped_" + seed.name, flipped);
  }
  return 0;
}
