// Picture loading: the reasons of bad files, the guards in front of the decoder, the kind
// words, and the texels of good ones.
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>

#include "assets/picture.hpp"
#include "fixtures.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pngBytes(const fixtures::TempDir& dir) {
  // A picture of one colour compresses to a very small file, and TruncatedPng depends on where the
  // middle of that file falls.
  const Bytes rgb(8 * 8 * 3, 200);
  fixtures::writePng(dir.path("good.png"), 8, 8, 3, rgb);
  return fixtures::readBytes(dir.path("good.png"));
}

// A PNG signature and header, an IDAT chunk of 4 bytes, then one that claims `length`
// bytes and holds 4.
Bytes idatClaiming(std::uint32_t length) {
  // The header describes 4 x 4 pixels of 8-bit RGB. The checksum fields are left zero because
  // stb_image does not verify them.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
               0,    0,   0,   4,   0,    0,    0,    4,    8, 2, 0, 0,  0,   0,   0,   0,  0,
               0,    0,   0,   4,   'I',  'D',  'A',  'T',  1, 2, 3, 4,  0,   0,   0,   0};
  // PNG stores lengths with the highest byte first.
  const Bytes idat = {static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                      static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 'I', 'D', 'A', 'T', 0, 0, 0, 0};
  png.insert(png.end(), idat.begin(), idat.end());
  return png;
}

// With the 4 bytes of the first IDAT the total passes 2^31, so the guard leaves the claim alone
// and the decoder refuses it without setting a reason.
Bytes hugeIdat() { return idatClaiming(0x80000000u); }

// A baseline JPEG whose first Huffman table header counts more than 256 codes.
Bytes jpegOfTooManyCodes(const fixtures::TempDir& dir) {
  const Bytes rgb(8 * 8 * 3, 120);
  fixtures::writeJpeg(dir.path("good.jpg"), 8, 8, rgb);
  Bytes jpeg = fixtures::readBytes(dir.path("good.jpg"));
  // From the marker at i, two bytes of length and one of class and number follow, so the 16 counts
  // stand at i + 5 to i + 20. The bound keeps the last of them inside the file.
  for (std::size_t i = 0; i + 21 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc4) {
      // The counts for codes of 16 and 15 bits become 255 each, 510 together, which passes 256
      // whatever the other counts are. The segment's length can stay as it was, since the guard
      // refuses on the counts before it reads any codes.
      jpeg[i + 5 + 15] = 255;
      jpeg[i + 5 + 14] = 255;
      break;
    }
  }
  return jpeg;
}

// Only LoadError is turned into text. Any other exception passes through and fails the test, and
// an operation that succeeds gives a marker string that no expected reason equals.
std::string reasonOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const assets::LoadError& e) {
    return e.reason();
  }
  return "(no error)";
}

struct BadFile {
  const char* name;
  // Makes the file in the directory and returns the name to load.
  std::function<std::string(const fixtures::TempDir&)> make;
  const char* reason;
  // Without this, GoogleTest would print the raw bytes of the struct in its messages.
  friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }
};

// The name ends in .png whatever the content is, because the kind of picture is recognised by its
// bytes.
std::string withBytes(const fixtures::TempDir& dir, const Bytes& bytes) {
  const std::string file = dir.path("picture.png");
  fixtures::writeBytes(file, bytes);
  return file;
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
const BadFile badFiles[] = {
    {"Missing", [](const fixtures::TempDir& dir) { return dir.path("absent.png"); }, "IO error: does not exist"},
    {"MissingDirectory", [](const fixtures::TempDir& dir) { return dir.path("absent/picture.png"); },
     "IO error: does not exist"},
    {"Directory",
     [](const fixtures::TempDir& dir) {
       std::filesystem::create_directory(dir.path("folder.png"));
       return dir.path("folder.png");
     },
     "IO error: inappropriate type"},
    {"FileAsDirectory",
     [](const fixtures::TempDir& dir) { return withBytes(dir, pngBytes(dir)) + "/picture.png"; },
     "IO error: inappropriate type"},
    // Reading these would block or never end; they are no pictures.
    {"NamedPipe",
     [](const fixtures::TempDir& dir) {
       const std::string file = dir.path("pipe.png");
       // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda
       // has to return a string.
       EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
       return file;
     },
     "IO error: inappropriate type"},
    {"LinkToADevice",
     [](const fixtures::TempDir& dir) {
       const std::string file = dir.path("zero.png");
       // The link itself is an ordinary directory entry; the refusal has to come from what it
       // points to.
       std::filesystem::create_symlink("/dev/zero", file);
       return file;
     },
     "IO error: inappropriate type"},
    {"NameTooLong", [](const fixtures::TempDir& dir) { return dir.path(std::string(300, 'x') + ".png"); },
     "IO error: invalid argument"},
    {"LineOfText",
     [](const fixtures::TempDir& dir) {
       const std::string text = "this is not a picture at all\n";
       return withBytes(dir, Bytes(text.begin(), text.end()));
     },
     "Image not of any known type, or corrupt"},
    {"Empty", [](const fixtures::TempDir& dir) { return withBytes(dir, {}); },
     "Image not of any known type, or corrupt"},
    {"TruncatedPng",
     [](const fixtures::TempDir& dir) {
       Bytes png = pngBytes(dir);
       // The expected reason needs the cut to fall before the type of the IDAT chunk is whole. A
       // cut inside that chunk's data would be caught by the IDAT guard and end as "Corrupt PNG",
       // so a change to the picture in pngBytes can change this outcome.
       png.resize(png.size() / 2);
       return withBytes(dir, png);
     },
     "PNG not supported: unknown PNG chunk type"},
    {"JpegTableOfTooManyCodes", [](const fixtures::TempDir& dir) { return withBytes(dir, jpegOfTooManyCodes(dir)); },
     "Corrupt JPEG"},
    {"GifWithoutAFrame",
     [](const fixtures::TempDir& dir) {
       // A screen of 1 x 1 without a colour table, followed at once by the trailer byte 0x3b. The
       // decoder reports this with an empty reason, which decodePicture replaces with its own
       // text.
       return withBytes(dir, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3b});
     },
     "Image not decodable"},
    {"PnmOfATenDigitWidth",
     [](const fixtures::TempDir& dir) {
       // After nine digits the value is 555555555, already more than (INT_MAX - 5) / 10 =
       // 214748364, so the tenth digit is refused before it is multiplied in.
       const std::string pnm = "P5\n5555555555 2\n255\n";
       return withBytes(dir, Bytes(pnm.begin(), pnm.end()));
     },
     "PNM too large"},
    {"IdatOf2To31Bytes", [](const fixtures::TempDir& dir) { return withBytes(dir, hugeIdat()); },
     "Image not decodable"},
    {"HdrEndingInItsHeader",
     [](const fixtures::TempDir& dir) {
       // The size line has no newline, so the header reader reaches the end of the file with 160
       // pixels still expected, and the last byte is a digit. Adding a newline would make this a
       // different case, one of missing pixels.
       const std::string hdr = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 80";
       return withBytes(dir, Bytes(hdr.begin(), hdr.end()));
     },
     "corrupt HDR"},
    {"IdatClaimingMoreThanTheFileHolds", [](const fixtures::TempDir& dir) { return withBytes(dir, idatClaiming(1u << 30)); },
     "Corrupt PNG"},
};

class BadPicture : public testing::TestWithParam<BadFile> {};

// All the entry points for a file must give the same reason, without the path or other text around
// it.
TEST_P(BadPicture, BothOperationsFailWithTheReasonAlone) {
  const fixtures::TempDir dir;
  const std::string file = GetParam().make(dir);
  EXPECT_EQ(reasonOf([&] { assets::loadTexture_(file); }), GetParam().reason);
  EXPECT_EQ(reasonOf([&] { assets::getTexture2DSize(file); }), GetParam().reason);
  bool called = false;
  // The callback sets the flag when it runs, so the check below shows that it is not handed a
  // picture that failed to decode.
  EXPECT_EQ(reasonOf([&] { assets::getTexture2DSize_([&](const assets::DecodedPicture&) { return called = true; }, file); }),
            GetParam().reason);
  EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Files, BadPicture, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// The order matters: the first decode leaves a reason in stb_image's own variable, and the second
// fails without setting one. If decodePicture did not clear that variable first, the second would
// report the text of the first.
TEST(PictureDecoding, AFailureWithoutAReasonNeverShowsAnEarlierOne) {
  const std::string text = "plain words";
  EXPECT_EQ(reasonOf([&] { assets::decodePicture(Bytes(text.begin(), text.end()), 4); }),
            "Image not of any known type, or corrupt");
  EXPECT_EQ(reasonOf([] { assets::decodePicture(hugeIdat(), 4); }), "Image not decodable");
}

// The process's peak resident size in KiB, after resetting it when asked.
long peakResidentKiB(bool reset) {
  // On Linux, writing 5 to clear_refs resets the peak resident size. The temporary stream is
  // destroyed at the end of the statement, so the value is flushed before the status is read.
  if (reset) std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream file("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t at = status.find("VmHWM:");
  // The offset 6 skips "VmHWM:", and strtol skips the blanks and stops at the unit. A missing
  // field gives -1, which the caller's check for a positive start value rejects.
  return at == std::string::npos ? -1 : std::strtol(status.c_str() + at + 6, nullptr, 10);
}

TEST(PictureDecoding, AnIdatClaimingMoreThanTheFileHoldsTakesNoMemoryForIt) {
  const long before = peakResidentKiB(true);
  ASSERT_GT(before, 0);
  // Claims of 1 GiB and of just under 2 GiB, each in a file of 73 bytes.
  for (std::uint32_t claim : {1u << 30, 0x7fffff00u}) {
    // Both totals stay below 2^31 even with the 4 bytes already stored, so the guard acts on both.
    // The chunk still has 4 bytes left in the file, so its claim is cut to 5 and the decoder runs
    // out of data.
    EXPECT_EQ(reasonOf([&] { assets::decodePicture(idatClaiming(claim), 4); }), "Corrupt PNG");
  }
  // The limit is 64 MiB, expressed in KiB. It leaves room for ordinary allocations yet lies far
  // below the smaller claim of 1 GiB.
  EXPECT_LT(peakResidentKiB(false) - before, 64 * 1024);
}

TEST(PictureDecoding, ATruncatedTgaGivesZeroedPixels) {
  // An 18-byte header of a 32 x 32 uncompressed true-colour TGA, with no pixel data after it.
  const Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 32, 0, 32, 8};
  // Leave garbage in the heap where the decoder's buffers are likely to land.
  for (int round = 0; round < 4; ++round) {
    std::vector<void*> blocks;
    // The pixels take 4096 bytes. The larger sizes leave room for what the allocator puts in front
    // of a block, such as the size header of zeroedMalloc.
    for (std::size_t size : {32u * 32u * 4u, 32u * 32u * 4u + 16u, 32u * 32u * 4u + 64u}) {
      void* block = std::malloc(size);
      std::memset(block, 0xa5, size);
      blocks.push_back(block);
    }
    // The blocks are freed only after all three exist; freeing each at once could let the next
    // request reuse it and leave less garbage behind.
    for (void* block : blocks) std::free(block);
  }
  const assets::DecodedPicture picture = assets::decodePicture(tga, 4);
  ASSERT_EQ(picture.width, 32);
  // Alpha is zero as well: the decoder takes four channels from the missing data and does not fill
  // in an opaque value.
  for (std::uint8_t byte : picture.bytes()) ASSERT_EQ(byte, 0);
}

TEST(PictureDecoding, AnHdrWhoseRunsStopInsideAScanlineFailsInsteadOfHanging) {
  // Radiance HDR, 8 x 2, each row four channels of one run of 8.
  const std::string header = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 8\n";
  Bytes hdr(header.begin(), header.end());
  for (int row = 0; row < 2; ++row) {
    // A run-length scanline starts with 2, 2 and the width in two bytes, here 0 and 8.
    hdr.insert(hdr.end(), {2, 2, 0, 8});
    // A count above 128 means a run of count - 128 equal values, so 0x88 = 136 repeats the value 8
    // times and fills one channel of the row.
    for (std::uint8_t value : {100, 50, 25, 128}) hdr.insert(hdr.end(), {0x88, value});
  }
  // The whole file is decoded first to show that its bytes are valid, so that the failures below
  // can come only from the cut.
  const assets::DecodedPicture whole = assets::decodePicture(hdr, 4);
  EXPECT_EQ(whole.width, 8);
  EXPECT_EQ(whole.height, 2);
  // Cut where the decoder reads a run's count: the first row's, and the last.
  for (std::size_t cut : {header.size() + 4, hdr.size() - 2}) {
    // The first cut leaves the 4 bytes that start the first row and no run. The second removes
    // just the final count and value, so that only the last channel of the last row is missing.
    const Bytes truncated(hdr.begin(), hdr.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(reasonOf([&] { assets::decodePicture(truncated, 4); }), "bad RLE data in HDR") << "cut at " << cut;
    EXPECT_EQ(reasonOf([&] { assets::decodePicture(truncated, 0); }), "bad RLE data in HDR") << "cut at " << cut;
  }
}

TEST(PictureDecoding, AnHdrReadFlatThatStopsEarlyGivesBlackForTheMissingPixels) {
  // Red, green and blue share the exponent 129, which scales them by 2^(129 - 136) = 1/128 and
  // gives 1.0, 0.5 and 0.25.
  const Bytes pixel = {128, 64, 32, 129};
  struct Case {
    const char* name;
    // A width below 8 is read flat from the start. At 8 the decoder looks for a run first and
    // turns to flat reading because the lead's first byte is 128 and not 2.
    int width;
    // What stands before the flat pixels: nothing, or a scanline start that is no run.
    Bytes lead;
  };
  for (const Case& c : {Case{"narrow", 4, {}}, Case{"no run in the first scanline", 8, pixel}}) {
    const std::string header = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X " + std::to_string(c.width) + "\n";
    Bytes hdr(header.begin(), header.end());
    hdr.insert(hdr.end(), c.lead.begin(), c.lead.end());
    // Three whole pixels and half of the fourth.
    const int present = c.lead.empty() ? 3 : 2;
    // A lead counts as the first pixel itself, so two more after it make the same three whole
    // pixels as in the narrow case.
    for (int i = 0; i < present; ++i) hdr.insert(hdr.end(), pixel.begin(), pixel.end());
    // The narrow picture needs 8 pixels of 4 bytes, 32 in all, but holds 14, so 18 zeros are
    // added. The half pixel then has a zero exponent, which makes it black although its red and
    // green bytes are present.
    hdr.insert(hdr.end(), pixel.begin(), pixel.begin() + 2);
    const assets::DecodedPicture picture = assets::decodePicture(hdr, 4);
    ASSERT_EQ(picture.width, c.width) << c.name;
    const std::span<const std::uint8_t> texels = picture.bytes();
    EXPECT_NE(texels[0], 0) << c.name;
    // Byte 8 is the red of the third pixel, the last whole one, so the padding must not have
    // disturbed it.
    EXPECT_EQ(texels[8], texels[0]) << c.name;
    // Byte 12 starts the fourth pixel, the half one; from there to the end each texel must be
    // opaque black.
    for (std::size_t at = 12; at < texels.size(); at += 4) {
      const Bytes black = {0, 0, 0, 255};
      ASSERT_EQ(Bytes(texels.begin() + static_cast<std::ptrdiff_t>(at), texels.begin() + static_cast<std::ptrdiff_t>(at) + 4),
                black)
          << c.name << ", pixel " << at / 4;
    }
  }
}

TEST(PictureDecoding, A16BitPnmWidensLikeItsStoredDecode) {
  // 3 x 2 grey and RGB pictures with 16-bit samples.
  for (const char* kind : {"P5", "P6"}) {
    const std::string header = std::string(kind) + "\n3 2\n65535\n";
    Bytes pnm(header.begin(), header.end());
    const int stored = kind[1] == '5' ? 1 : 3;
    for (int sample = 0; sample < 3 * 2 * stored; ++sample) {
      // The two bytes of a sample differ, and so do neighbouring samples, so that a mix-up of
      // bytes or pixels shows in the result.
      pnm.insert(pnm.end(), {static_cast<std::uint8_t>(40 + sample), static_cast<std::uint8_t>(90 + sample)});
    }
    // Zero components asks for the picture as the file stores it, which is the path that needs no
    // widening and can serve as the reference.
    const assets::DecodedPicture asStored = assets::decodePicture(pnm, 0);
    const assets::DecodedPicture rgba = assets::decodePicture(pnm, 4);
    ASSERT_EQ(asStored.components, stored) << kind;
    ASSERT_EQ(rgba.width, 3) << kind;
    ASSERT_EQ(rgba.height, 2) << kind;
    ASSERT_EQ(rgba.bytes().size(), std::size_t{3 * 2 * 4}) << kind;
    for (std::size_t pixel = 0; pixel < 6; ++pixel) {
      const std::uint8_t* s = asStored.bytes().data() + pixel * static_cast<std::size_t>(stored);
      // The expectation is built from the stored decode and not from the samples above, so the
      // test fixes only that both decodes agree: grey is repeated in three channels, and alpha is
      // 255.
      const Bytes expected = stored == 1 ? Bytes{s[0], s[0], s[0], 255} : Bytes{s[0], s[1], s[2], 255};
      EXPECT_EQ(Bytes(rgba.bytes().begin() + pixel * 4, rgba.bytes().begin() + pixel * 4 + 4), expected)
          << kind << " pixel " << pixel;
    }
  }
}

// Stands for the reason of a picture that loads.
const char* const loads = nullptr;

// The inputs of past fuzzer findings, each with the outcome it has had since it was fixed.
struct Regression {
  const char* file;
  const char* reason;
  friend void PrintTo(const Regression& r, std::ostream* os) { *os << r.file; }
};

// A file added to the directory needs a line here, or EveryFileHasItsOutcomeListed fails.
const Regression regressions[] = {
    {"gif_without_a_frame.gif", "Image not decodable"},
    {"hdr_ending_in_its_header.hdr", "corrupt HDR"},
    {"hdr_flat_pixels_stopping_early.hdr", loads},
    {"hdr_runs_stop_inside_a_scanline.hdr", "bad RLE data in HDR"},
    {"jpeg_entropy_data_ending_inside_a_code.jpg", "Corrupt JPEG"},
    {"jpeg_table_of_too_many_codes.jpg", "Corrupt JPEG"},
    {"png_idat_claiming_more_than_the_file.png", "Corrupt PNG"},
    {"pnm_number_of_many_digits.pgm", "PNM too large"},
    {"pnm_of_16_bits.pgm", loads},
    {"pnm_zero_width.ppm", loads},
    {"psd_colour_darker_than_its_matte.psd", loads},
};

class FuzzRegression : public testing::TestWithParam<Regression> {};

TEST_P(FuzzRegression, KeepsItsOutcome) {
  const Bytes bytes = fixtures::readBytes(std::string(VORLENTA_FUZZ_REGRESSIONS) + "/" + GetParam().file);
  // readBytes gives an empty vector for a missing file, which would otherwise be decoded as an
  // empty picture and fail with a misleading reason.
  ASSERT_FALSE(bytes.empty());
  // Widening takes other paths than the stored decode, in the guards as well, so each input has to
  // keep its outcome under both.
  for (int components : {0, 4}) {
    EXPECT_EQ(reasonOf([&] { assets::decodePicture(bytes, components); }),
              GetParam().reason != nullptr ? GetParam().reason : "(no error)")
        << components << " components";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzRegression, testing::ValuesIn(regressions),
                         [](const testing::TestParamInfo<Regression>& info) {
                           std::string name = info.param.file;
                           // GoogleTest accepts only letters, digits and underscores in a name, so
                           // "pnm_of_16_bits.pgm" becomes "pnm_of_16_bits_pgm". The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                           return name;
                         });

TEST(FuzzRegression, EveryFileHasItsOutcomeListed) {
  // The parameterised test runs only what the table lists, so a file without an entry would
  // otherwise go unnoticed.
  for (const auto& entry : std::filesystem::directory_iterator(VORLENTA_FUZZ_REGRESSIONS)) {
    const std::string file = entry.path().filename().string();
    EXPECT_TRUE(std::any_of(std::begin(regressions), std::end(regressions), [&](const Regression& r) { return file == r.file; }))
        << file;
  }
}

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

Bytes text(const std::string& s) { return {s.begin(), s.end()}; }

// A JPEG marker segment: the marker, the length, the body.
Bytes jpegSegment(std::uint8_t marker, const Bytes& body) {
  // A JPEG segment's length counts its own two bytes but not the marker, so a body of 2 bytes is
  // written with length 4.
  const std::size_t length = body.size() + 2;
  Bytes segment = {0xff, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
  append(segment, body);
  return segment;
}

using CodeCounts = std::array<std::uint8_t, 16>;

// One table of a Huffman table segment: class and number, how many codes there are of
// each length from 1 to 16 bits, then a zero symbol for each code.
Bytes huffmanTable(std::uint8_t classAndNumber, const CodeCounts& counts) {
  Bytes table = {classAndNumber};
  table.insert(table.end(), counts.begin(), counts.end());
  // The sum takes the type of its start value. A std::size_t holds a total such as 510, which the
  // counts' own 8-bit type would wrap. The added elements are the zero symbols.
  table.resize(table.size() + std::accumulate(counts.begin(), counts.end(), std::size_t{0}), 0);
  return table;
}

// Only the first count is given; the other fifteen are zero.
constexpr CodeCounts oneCodeOfOneBit = {1};

// A table segment of two tables, the second with codes of 15 and 16 bits. It is AC table
// 3, which the picture below never uses.
Bytes tableSegment(std::uint8_t codesOf15Bits, std::uint8_t codesOf16Bits) {
  // A sound table comes first, so the guard has to step over it correctly, by 17 bytes and its one
  // code, to find the counts of the second.
  Bytes body = huffmanTable(0x01, oneCodeOfOneBit);
  append(body, huffmanTable(0x13, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, codesOf15Bits, codesOf16Bits}));
  return jpegSegment(0xc4, body);
}

// 510 codes, which a table's arrays of 256 cannot hold.
Bytes tableOfTooManyCodes() { return tableSegment(255, 255); }

// A table of too many codes and the end of the image. Past the table the decoder alone
// would go straight to its output, which a large frame makes fail as out of memory or load.
Bytes tooManyCodesThenTheEnd() {
  Bytes bytes = tableOfTooManyCodes();
  append(bytes, {0xff, 0xd9});
  return bytes;
}

// Where a test puts bytes of its own into the picture below.
enum class Where { nowhere, afterStart, afterFrame, betweenScans, afterEnd };

// The fields of a frame of 8-bit samples and one component.
Bytes greyFrameOf(int width, int height, std::uint8_t sampling = 0x11) {
  return {8, static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(width), 1, 1, sampling, 0};
}

const Bytes greyFrame = greyFrameOf(16, 8);

// A progressive JPEG of 16 x 8 mid-grey pixels: two blocks of one component, each in a
// restart interval of its own, in a DC scan and then an AC scan whose table is defined
// between the two, after a 0xff fill byte. Each table holds one code of one bit, so a block
// is a single 0 bit padded with ones. A baseline frame marker suits cases that end before
// the scans.
Bytes greyJpeg(Where where = Where::nowhere, const Bytes& extra = {}, const Bytes& frame = greyFrame,
               std::uint8_t frameMarker = 0xc2) {
  auto put = [&](Bytes& jpeg, Where here) {
    if (here == where) append(jpeg, extra);
  };
  Bytes jpeg = {0xff, 0xd8};
  put(jpeg, Where::afterStart);
  Bytes quantisation(65, 1);
  quantisation[0] = 0;
  append(jpeg, jpegSegment(0xdb, quantisation));
  append(jpeg, jpegSegment(frameMarker, frame));
  put(jpeg, Where::afterFrame);
  append(jpeg, jpegSegment(0xdd, {0, 1}));
  const Bytes blocks = {0x7f, 0xff, 0xd0, 0x7f};
  append(jpeg, jpegSegment(0xc4, huffmanTable(0x00, oneCodeOfOneBit)));
  append(jpeg, jpegSegment(0xda, {1, 1, 0x00, 0, 0, 0}));
  append(jpeg, blocks);
  jpeg.push_back(0xff);
  put(jpeg, Where::betweenScans);
  append(jpeg, jpegSegment(0xc4, huffmanTable(0x10, oneCodeOfOneBit)));
  append(jpeg, jpegSegment(0xda, {1, 1, 0x00, 1, 63, 0}));
  append(jpeg, blocks);
  jpeg.insert(jpeg.end(), {0xff, 0xd9});
  put(jpeg, Where::afterEnd);
  return jpeg;
}

// An application segment of the given number: its identifier, then a table of too many codes.
Bytes applicationSegment(std::uint8_t number, const std::string& identifier) {
  Bytes body = text(identifier);
  // The table is a complete segment with its own marker, so a guard that searched for the marker
  // bytes without stepping over segments would refuse a good picture.
  append(body, tableOfTooManyCodes());
  return jpegSegment(static_cast<std::uint8_t>(0xe0 + number), body);
}

// A grey PNM of 2 x 2 pixels under the given header.
Bytes greyPnm(const std::string& header) {
  Bytes pnm = text(header);
  pnm.insert(pnm.end(), {10, 80, 160, 240});
  return pnm;
}

struct GuardCase {
  const char* name;
  Bytes bytes;
  // The reason of the refusal, or `loads`: the picture loads as stb_image alone loads it.
  const char* reason;
  friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
};

class GuardedPicture : public testing::TestWithParam<GuardCase> {};

// A refusal alone proves little, so the cases that load are compared with the result of stb_image
// called directly: the guards must neither reject nor alter a picture that the decoder handles.
TEST_P(GuardedPicture, IsRefusedOnlyWhereTheDecoderWouldGoWrong) {
  const GuardCase& c = GetParam();
  for (int components : {0, 4}) {
    SCOPED_TRACE(components);
    if (c.reason != nullptr) {
      EXPECT_EQ(reasonOf([&] { assets::decodePicture(c.bytes, components); }), c.reason);
      continue;
    }
    int width = 0;
    int height = 0;
    int stored = 0;
    // The pixels come from the allocator in stb_image.cpp, which returns a pointer past its own
    // header, so they must go back through DecodedPicture::Free; std::free would get an address
    // that it never handed out.
    const std::unique_ptr<stbi_uc, assets::DecodedPicture::Free> bare(
        stbi_load_from_memory(c.bytes.data(), static_cast<int>(c.bytes.size()), &width, &height, &stored, components));
    ASSERT_NE(bare, nullptr) << stbi_failure_reason();
    const assets::DecodedPicture picture = assets::decodePicture(c.bytes, components);
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    ASSERT_EQ(picture.components, components != 0 ? components : stored);
    const std::span<const std::uint8_t> pixels = picture.bytes();
    // The plain pointer carries no length, so the dimensions and components asserted above are
    // what keep this comparison inside its buffer.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), bare.get()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jpeg, GuardedPicture,
    testing::Values(
        GuardCase{"Plain", greyJpeg(), loads},
        GuardCase{"TooManyCodesBeforeTheFrame", greyJpeg(Where::afterStart, tableOfTooManyCodes()), "Corrupt JPEG"},
        GuardCase{"TooManyCodesAfterTheFrame", greyJpeg(Where::afterFrame, tableOfTooManyCodes()), "Corrupt JPEG"},
        GuardCase{"TableOf257Codes", greyJpeg(Where::afterFrame, tableSegment(2, 255)), "Corrupt JPEG"},
        GuardCase{"TableOf256Codes", greyJpeg(Where::afterFrame, tableSegment(1, 255)), loads},
        // After the first scan's data with its restart marker, and a fill byte.
        GuardCase{"TooManyCodesBetweenScans", greyJpeg(Where::betweenScans, tableOfTooManyCodes()), "Corrupt JPEG"},
        // The decoder stops at these frames before it reads the table.
        GuardCase{"TooManyCodesAfterA12BitFrame",
                  greyJpeg(Where::afterFrame, tableOfTooManyCodes(), {12, 0, 8, 0, 16, 1, 1, 0x11, 0}),
                  "JPEG format not supported: 8-bit only"},
        GuardCase{"TooManyCodesAfterAFrameTooLargeToDecode",
                  greyJpeg(Where::afterFrame, tableOfTooManyCodes(), {8, 0xff, 0xff, 0xff, 0xff, 1, 1, 0x11, 0}),
                  "Image too large to decode"},
        // Where a component's buffer, of whole MCUs, or a progressive frame's coefficients
        // overflow an int, the decoder is out of memory before the table; just inside, not.
        GuardCase{"TooManyCodesAfterABaselineFrameTooLargeForItsBuffer",
                  greyJpeg(Where::afterFrame, tooManyCodesThenTheEnd(), greyFrameOf(65535, 32767), 0xc0), "Out of memory"},
        GuardCase{"TooManyCodesAfterABaselineFrameWhoseMcusOverflowItsBuffer",
                  greyJpeg(Where::afterFrame, tooManyCodesThenTheEnd(), greyFrameOf(65535, 32760, 0x22), 0xc0),
                  "Out of memory"},
        GuardCase{"TooManyCodesAfterABaselineFrameJustInsideItsBuffer",
                  greyJpeg(Where::afterFrame, tooManyCodesThenTheEnd(), greyFrameOf(65535, 32760), 0xc0), "Corrupt JPEG"},
        GuardCase{"TooManyCodesAfterAFrameTooLargeForItsCoefficients",
                  greyJpeg(Where::afterFrame, tooManyCodesThenTheEnd(), greyFrameOf(65535, 16384)), "Out of memory"},
        GuardCase{"TooManyCodesAfterAFrameJustInsideItsCoefficients",
                  greyJpeg(Where::afterFrame, tooManyCodesThenTheEnd(), greyFrameOf(65535, 16376)), "Corrupt JPEG"},
        // Segments and bytes that the decoder skips, holding a table of too many codes.
        GuardCase{"TableInAComment", greyJpeg(Where::afterStart, jpegSegment(0xfe, tableOfTooManyCodes())), loads},
        GuardCase{"TableInAnExifSegment", greyJpeg(Where::afterStart, applicationSegment(1, std::string("Exif\0\0", 6))),
                  loads},
        GuardCase{"TableInAnIccProfileAfterTheFrame",
                  greyJpeg(Where::afterFrame, applicationSegment(2, std::string("ICC_PROFILE\0\1\1", 14))), loads},
        GuardCase{"TableInACommentBetweenScans", greyJpeg(Where::betweenScans, jpegSegment(0xfe, tableOfTooManyCodes())),
                  loads},
        GuardCase{"TableAfterTheEnd", greyJpeg(Where::afterEnd, tableOfTooManyCodes()), loads}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

// The limit is exact. For 2147483648 the value before the last digit is 214748364, more than
// (INT_MAX - 8) / 10 = 214748363, so it is refused; for 2147483647 the bound is 214748364 and the
// number passes. Leading zeros keep the value at 0, so the count of digits alone is no reason to
// refuse.
INSTANTIATE_TEST_SUITE_P(
    Pnm, GuardedPicture,
    testing::Values(GuardCase{"WidthPastIntMax", greyPnm("P5 2147483648 2 255\n"), "PNM too large"},
                    GuardCase{"HeightPastIntMaxAfterZeros", greyPnm("P5 2 0002147483648 255\n"), "PNM too large"},
                    GuardCase{"MaximumPastIntMax", greyPnm("P5\n2 2\n99999999999\n"), "PNM too large"},
                    GuardCase{"WidthPastIntMaxAfterAComment", greyPnm("P5\n# made by hand\n2147483648 2 255\n"),
                              "PNM too large"},
                    // Numbers that fit an int meet the decoder's own checks.
                    GuardCase{"WidthOfIntMax", greyPnm("P5 2147483647 2 255\n"), "Very large image (corrupt?)"},
                    GuardCase{"MaximumOfIntMax", greyPnm("P5 2 2 2147483647\n"),
                              "PPM image supports only 8-bit and 16-bit images"},
                    GuardCase{"LeadingZeros", greyPnm("P5 0000000002 0000000002 255\n"), loads},
                    GuardCase{"LeadingZerosInTheMaximum", greyPnm("P5\n2 2\n0000000000000000255\n"), loads},
                    GuardCase{"LongNumberInAComment", greyPnm("P5\n# 123456789012345678901234567890\n2 2\n255\n"),
                              loads}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST(IoKindWord, MapsTheOperatingSystemsFailures) {
  // Several errors share a word. The last entry stands for a number without a mapping, which must
  // still give a word.
  const std::pair<int, const char*> table[] = {
      {ENOENT, "does not exist"},        {EACCES, "permission denied"},    {EPERM, "permission denied"},
      {EISDIR, "inappropriate type"},    {ENOTDIR, "inappropriate type"},  {EMFILE, "resource exhausted"},
      {ENFILE, "resource exhausted"},    {ENOMEM, "resource exhausted"},   {EIO, "hardware fault"},
      {ENAMETOOLONG, "invalid argument"}, {ELOOP, "invalid argument"},     {EINTR, "interrupted"},
      {EBUSY, "resource busy"},          {12345, "failed"},
  };
  for (const auto& [error, word] : table) EXPECT_EQ(assets::ioKindWord(error), word) << "errno " << error;
}

struct Widening {
  const char* name;
  int components;
  Bytes stored;    // one pixel as the file stores it
  Bytes expected;  // its texel
  friend void PrintTo(const Widening& w, std::ostream* os) { *os << w.name; }
};

class PictureTexels : public testing::TestWithParam<Widening> {};

TEST_P(PictureTexels, WidenToRgbaWithTheSizeWidthFirst) {
  const fixtures::TempDir dir;
  const Widening& w = GetParam();
  // Width and height differ so that a swap shows in the texture and in the size alike.
  constexpr int width = 64;
  constexpr int height = 48;
  Bytes pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), w.stored.begin(), w.stored.end());
  fixtures::writePng(dir.path("p.png"), width, height, w.components, pixels);

  const gpu::Texture texture = assets::loadTexture_(dir.path("p.png"));
  ASSERT_EQ(texture.width(), width);
  ASSERT_EQ(texture.height(), height);
  const auto texels = texture.pendingPixels();
  // 64 x 48 texels of 4 bytes make 12288, whatever number of components the file stores.
  ASSERT_EQ(texels.size(), std::size_t{width * height * 4});
  for (std::size_t i = 0; i < texels.size(); i += 4) {
    ASSERT_EQ(Bytes(texels.begin() + i, texels.begin() + i + 4), w.expected) << "texel " << i / 4;
  }
  const core::Size size = assets::getTexture2DSize(dir.path("p.png"));
  EXPECT_EQ(size.width, width);
  EXPECT_EQ(size.height, height);
}

// The two kinds without alpha become opaque, and the other two keep their own. Colours are not
// multiplied by alpha: grey 77 with alpha 130 stays 77.
INSTANTIATE_TEST_SUITE_P(Kinds, PictureTexels,
                         testing::Values(Widening{"Rgb", 3, {10, 20, 30}, {10, 20, 30, 255}},
                                         Widening{"Grey", 1, {77}, {77, 77, 77, 255}},
                                         Widening{"GreyAlpha", 2, {77, 130}, {77, 77, 77, 130}},
                                         Widening{"Rgba", 4, {10, 20, 30, 40}, {10, 20, 30, 40}}),
                         [](const testing::TestParamInfo<Widening>& info) { return info.param.name; });

TEST(PictureTexels, TheTopRowComesFirst) {
  const fixtures::TempDir dir;
  Bytes pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The upper two of the four rows are red and the lower two blue, so a vertical flip would
      // exchange the first and last texels checked below.
      const Bytes px = y < 2 ? Bytes{255, 0, 0} : Bytes{0, 0, 255};
      pixels.insert(pixels.end(), px.begin(), px.end());
    }
  }
  fixtures::writePng(dir.path("redtop.png"), 3, 4, 3, pixels);
  const gpu::Texture texture = assets::loadTexture_(dir.path("redtop.png"));
  const auto texels = texture.pendingPixels();
  EXPECT_EQ(Bytes(texels.begin(), texels.begin() + 4), (Bytes{255, 0, 0, 255}));
  EXPECT_EQ(Bytes(texels.end() - 4, texels.end()), (Bytes{0, 0, 255, 255}));
}

TEST(PictureTexels, ABaselineJpegUnderAPngNameLoads) {
  const fixtures::TempDir dir;
  Bytes rgb;
  for (int i = 0; i < 16 * 8; ++i) rgb.insert(rgb.end(), {200, 40, 40});
  // The name says PNG and the content is JPEG, so loading works only if the kind is taken from the
  // bytes.
  fixtures::writeJpeg(dir.path("photo.png"), 16, 8, rgb);
  const gpu::Texture texture = assets::loadTexture_(dir.path("photo.png"));
  ASSERT_EQ(texture.width(), 16);
  ASSERT_EQ(texture.height(), 8);
  const auto texels = texture.pendingPixels();
  // JPEG is lossy, so colours may differ a little from what was written; alpha is filled in after
  // decoding and is compared exactly.
  EXPECT_NEAR(texels[0], 200, 8);
  EXPECT_NEAR(texels[1], 40, 8);
  EXPECT_EQ(texels[3], 255);
  const core::Size size = assets::getTexture2DSize(dir.path("photo.png"));
  EXPECT_EQ(size.width, 16);
  EXPECT_EQ(size.height, 8);
}

}  // namespace
