/*
 * Turns PNG and JPEG bytes into images and images into PNG bytes or files. Decoding first walks
 * the container's structure for the picture's size and its end marker, then checks the size
 * against the limits, and only then hands the bytes to a decoder. The quiet functions report
 * failure through an error string, and the wrappers around them turn it into a log line. JPEGs
 * need a decoder installed beforehand, kept in an atomic pointer that the decoding threads share.
 */
#include "engine/ImageCodec.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/ImageReducer.h"
#include "engine/Log.h"
#include "engine/PngDecoder.h"
#include "engine/PngEncoder.h"

namespace engine {

namespace {

// Installed once by the backend's side, read by every decoding thread.
std::atomic<JpegDecoder> g_jpegDecoder{nullptr};

// More pixels than this is no picture the game ships; it would only cost the
// memory of a device that has little.
constexpr long long kMaxImagePixels = 4096LL * 4096LL;

enum class PictureFormat { Png, Jpeg };

// What the format walkers found, before any limit is applied: the sides may still be zero or too
// large.
struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  int width = 0;
  int height = 0;
};

// Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more shifted by
// 24 as an int would reach the sign bit.
std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t ReadBigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// Walks the chunks of a PNG up to IEND, so that a cut-off file is refused
// before the decoder sees it; answers the size from IHDR.
std::optional<PictureHeader> ReadPngHeader(std::span<const std::uint8_t> bytes, std::string& error) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::size_t at = sizeof(kSignature);
  PictureHeader header{PictureFormat::Png};
  bool sawHeader = false;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes is the
  // smallest one.
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = ReadBigEndian32(&bytes[at]);
    const std::uint8_t* type = &bytes[at + 4];
    // The loop condition guarantees that the subtraction cannot wrap, while adding a huge length
    // to the position could where size_t is 32 bits.
    if (length > bytes.size() - at - 12) break;
    if (!sawHeader) {
      if (std::string_view(reinterpret_cast<const char*>(type), 4) != "IHDR" || length < 8) {
        error = "the PNG has no header chunk";
        return std::nullopt;
      }
      // The cap keeps the value positive as an int: 0xFFFFFFFF would otherwise turn into -1. A
      // capped side is still far above kMaxImageSide, so decoding refuses it.
      header.width = static_cast<int>(std::min<std::uint32_t>(ReadBigEndian32(&bytes[at + 8]), 1u << 30));
      header.height = static_cast<int>(std::min<std::uint32_t>(ReadBigEndian32(&bytes[at + 12]), 1u << 30));
      sawHeader = true;
    }
    if (std::string_view(reinterpret_cast<const char*>(type), 4) == "IEND") return header;
    // With the usual 13 data bytes in IHDR, the walk goes from 8 to 8 + 12 + 13 = 33.
    at += 12 + std::size_t{length};
  }
  error = sawHeader ? "the PNG is cut off" : "the PNG has no header chunk";
  return std::nullopt;
}

// The three excluded codes lie in the same range but mark Huffman tables, a reserved extension and
// arithmetic-coding conditioning, none of which carries a frame size.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments for the frame size, then the scan for its end
// marker: the JPEG decoder itself fills a cut-off picture with grey and
// calls it a success.
std::optional<PictureHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes, std::string& error) {
  PictureHeader header{PictureFormat::Jpeg};
  bool sawFrame = false;
  // Skips the two-byte start marker that ReadHeader has already matched.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) {
      error = "the JPEG is damaged";
      return std::nullopt;
    }
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the second 0xFF may itself begin the marker.
      ++at;
      continue;
    }
    // These markers stand alone, with no length field to read.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const std::uint16_t length = ReadBigEndian16(&bytes[at + 2]);
    // The length counts its own two bytes, so anything below 2 is invalid. The second test keeps
    // the whole segment inside the buffer.
    if (length < 2 || at + 2 + length > bytes.size()) break;
    // Seven bytes cover the length, the sample precision, the height and the width, in that order,
    // so the reads at +5 and +7 stay inside the segment.
    if (IsStartOfFrame(marker) && length >= 7) {
      header.height = ReadBigEndian16(&bytes[at + 5]);
      header.width = ReadBigEndian16(&bytes[at + 7]);
      sawFrame = true;
    }
    at += 2 + std::size_t{length};
    if (marker == 0xDA) {  // start of scan: entropy-coded data follows
      if (!sawFrame) {
        error = "the JPEG has no frame header";
        return std::nullopt;
      }
      // On a break, `at` rests on the 0xFF of the next marker, where the outer loop resumes.
      // Stepping by one byte also handles fill: in FF FF D9 the first pair is passed over and the
      // second ends the picture.
      for (; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != 0xFF) continue;
        const std::uint8_t next = bytes[at + 1];
        if (next == 0xD9) return header;
        // Anything but stuffing, restarts and fill starts the next segment
        // (progressive pictures have several scans).
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
      }
      if (at + 1 >= bytes.size()) break;
    }
  }
  error = "the JPEG is cut off";
  return std::nullopt;
}

// Chooses the format from the leading bytes alone. The size tests come first so that short input
// is never indexed past its end.
std::optional<PictureHeader> ReadHeader(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    return ReadPngHeader(bytes, error);
  }
  if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return ReadJpegHeader(bytes, error);
  }
  error = bytes.empty() ? "there are no bytes" : "it is not a PNG or JPEG picture";
  return std::nullopt;
}

}  // namespace

Image DecodeImageQuietly(std::span<const std::uint8_t> bytes, int halvings, std::string& error) {
  // Clamped before the conversion to a scale: 3 halvings become 2^-3 = 0.125, exact in a float.
  halvings = std::clamp(halvings, 0, ImageReducer::kMaxHalvings);
  return DecodeImageQuietly(bytes, std::ldexp(1.0f, -halvings), error);
}

Image DecodeImageQuietly(std::span<const std::uint8_t> bytes, float scale, std::string& error) {
  error.clear();
  const std::optional<PictureHeader> header = ReadHeader(bytes, error);
  if (!header) return {};

  if (header->width <= 0 || header->height <= 0) {
    error = "the picture has no pixels";
    return {};
  }
  // Both limits apply: 8192 x 2048 is exactly the pixel maximum and passes, while 8192 x 4096 is
  // refused although each side is allowed.
  if (header->width > kMaxImageSide || header->height > kMaxImageSide ||
      static_cast<long long>(header->width) * header->height > kMaxImagePixels) {
    error = "the picture is " + std::to_string(header->width) + "x" + std::to_string(header->height) +
            " pixels, larger than the " + std::to_string(kMaxImageSide) + " pixels a side allowed";
    return {};
  }

  // The JPEG decoder pointer is loaded once into a local, so the one tested is the one called even
  // if another is installed meanwhile.
  Image image;
  if (header->format == PictureFormat::Png) {
    image = DecodePng(bytes, scale, error);
  } else if (const JpegDecoder jpeg = g_jpegDecoder.load()) {
    image = jpeg(bytes, scale, error);
  } else {
    error = "no JPEG decoder is installed";
    return {};
  }
  // Callers recognise failure by the empty image, so a decoder that gave no reason gets a general
  // one.
  if (image.Empty() && error.empty()) error = "the decoder failed";
  return image;
}

Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name, int halvings) {
  halvings = std::clamp(halvings, 0, ImageReducer::kMaxHalvings);
  return DecodeImage(bytes, name, std::ldexp(1.0f, -halvings));
}

Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name, float scale) {
  std::string error;
  Image image = DecodeImageQuietly(bytes, scale, error);
  if (image.Empty()) Log::Error("Cannot decode " + std::string(name) + ": " + error);
  return image;
}

// Applies no size limit, so it can report a size for a picture that DecodeImage would refuse. The
// reason for a failure is dropped.
std::optional<PictureSize> PictureSizeOf(std::span<const std::uint8_t> bytes) {
  std::string error;
  const std::optional<PictureHeader> header = ReadHeader(bytes, error);
  if (!header) return std::nullopt;
  return PictureSize{header->width, header->height};
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  // Returns without a log line; SavePng tests for an empty image itself to report it with the
  // file's name.
  if (image.Empty()) return {};
  std::string error;
  std::vector<std::uint8_t> png = EncodePngPixels(image, error);
  if (png.empty()) Log::Error("Cannot encode a PNG: " + error);
  return png;
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
  if (image.Empty()) {
    Log::Error("Cannot save " + file.string() + ": the image is empty");
    return false;
  }
  const std::vector<std::uint8_t> png = EncodePng(image);
  // EncodePng has already logged the reason.
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
  // shows in the stream state tested next. The old file was truncated on opening, so a failure
  // does not bring its contents back.
  out.close();
  if (!out) {
    Log::Error("Cannot save " + file.string() + ": the file cannot be written");
    return false;
  }
  return true;
}

Image LoadImageFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read the picture " + file.string());
    return {};
  }
  // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
  // iterators read raw bytes and skip no whitespace.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeImage(bytes, file.string());
}

// A later call replaces the decoder, and null makes JPEGs fail again with the "no JPEG decoder"
// error.
void InstallJpegDecoder(JpegDecoder decoder) { g_jpegDecoder.store(decoder); }

}  // namespace engine
