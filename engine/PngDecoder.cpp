#include "engine/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/ImageReducer.h"

namespace engine {

namespace {

// libpng reports an error by a longjmp out of itself into the function that
// called setjmp, over every frame in between. So what it can jump over is
// plain: the state below has no destructor, the callbacks and the Read*
// functions hold nothing that needs one, and each Read* function sets its
// own return point (a jump must land in a frame that is still there). The
// C++ side (buffers, the reducer) lives in DecodePng, which libpng never
// jumps out of.
struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const std::uint8_t* bytes = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  png_size_t rowBytes = 0;
  int passes = 1;
  char error[160] = {};
};

void OnError(png_structp png, png_const_charp message) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->error, sizeof(read->error), "%s", message ? message : "the PNG cannot be read");
  png_longjmp(png, 1);
}

// Trouble in an ancillary chunk (a colour profile libpng does not like, say)
// still leaves the picture readable.
void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, png_size_t length) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (length > read->size - read->at) png_error(png, "the PNG is cut off");
  std::memcpy(out, read->bytes + read->at, length);
  read->at += length;
}

// Larger than any text or palette chunk a picture of ours carries.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

// Reads the header and asks for 8-bit RGBA, whatever the file stores.
bool ReadInfo(PngRead* read) {
  if (setjmp(png_jmpbuf(read->png))) return false;
  png_set_read_fn(read->png, read, OnRead);
  png_set_user_limits(read->png, kMaxImageSide, kMaxImageSide);
  // A chunk other than the pixels is read whole: its length, which the file
  // states, must not decide how much memory is taken (the pixels stream).
  png_set_chunk_malloc_max(read->png, kMaxChunkBytes);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC already guards the compressed bytes; the checksum of
  // the inflated pixels would cost a pass over all of them again.
  png_set_option(read->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(read->png, read->info);
  png_set_expand(read->png);
  png_set_strip_16(read->png);
  png_set_gray_to_rgb(read->png);
  png_set_add_alpha(read->png, 0xFF, PNG_FILLER_AFTER);
  read->passes = png_set_interlace_handling(read->png);
  png_read_update_info(read->png, read->info);
  read->width = png_get_image_width(read->png, read->info);
  read->height = png_get_image_height(read->png, read->info);
  read->rowBytes = png_get_rowbytes(read->png, read->info);
  return true;
}

bool ReadRow(PngRead* read, png_bytep row) {
  if (setjmp(png_jmpbuf(read->png))) return false;
  png_read_row(read->png, row, nullptr);
  return true;
}

bool ReadWhole(PngRead* read, png_bytepp rows) {
  if (setjmp(png_jmpbuf(read->png))) return false;
  png_read_image(read->png, rows);
  return true;
}

// The chunks after the pixels: a damaged end of the compressed data shows here.
bool ReadEnd(PngRead* read) {
  if (setjmp(png_jmpbuf(read->png))) return false;
  png_read_end(read->png, nullptr);
  return true;
}

class ReadStructs {
 public:
  explicit ReadStructs(PngRead& read) : _read(read) {}
  ~ReadStructs() {
    if (_read.png) png_destroy_read_struct(&_read.png, _read.info ? &_read.info : nullptr, nullptr);
  }
  ReadStructs(const ReadStructs&) = delete;
  ReadStructs& operator=(const ReadStructs&) = delete;

 private:
  PngRead& _read;
};

}  // namespace

Image DecodePng(std::span<const std::uint8_t> bytes, float scale, std::string& error) {
  PngRead read;
  read.bytes = bytes.data();
  read.size = bytes.size();
  const ReadStructs structs(read);
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
  if (read.png) read.info = png_create_info_struct(read.png);
  if (!read.png || !read.info) {
    error = "the PNG reader cannot start";
    return {};
  }
  const auto failed = [&]() -> Image {
    error = read.error[0] ? read.error : "the PNG cannot be read";
    return {};
  };

  if (!ReadInfo(&read)) return failed();
  if (read.width == 0 || read.height == 0 || read.rowBytes != std::size_t{read.width} * Image::kChannels) {
    error = "the PNG does not give RGBA rows";
    return {};
  }
  const int width = static_cast<int>(read.width);
  const int height = static_cast<int>(read.height);
  ImageReducer reducer(width, height, scale);

  if (read.passes > 1) {
    // Each pass of an interlaced picture fills rows all over it.
    const auto whole = std::make_unique_for_overwrite<std::uint8_t[]>(read.rowBytes * read.height);
    std::vector<png_bytep> rows(read.height);
    for (png_uint_32 y = 0; y < read.height; ++y) rows[y] = whole.get() + y * read.rowBytes;
    if (!ReadWhole(&read, rows.data())) return failed();
    for (const png_bytep row : rows) reducer.AddRow(row);
  } else {
    const auto row = std::make_unique_for_overwrite<std::uint8_t[]>(read.rowBytes);
    for (int y = 0; y < height; ++y) {
      if (!ReadRow(&read, row.get())) return failed();
      reducer.AddRow(row.get());
    }
  }
  if (!ReadEnd(&read)) return failed();
  return reducer.Finish();
}

}  // namespace engine
