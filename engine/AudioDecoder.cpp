/*
 * Picks a decoder by the first four bytes and turns the data into interleaved samples, or into a
 * reason why it cannot. The OGG path first walks the page structure, then lets vorbisfile pull
 * bytes through callbacks over a MemoryStream and appends each decoded block. The WAV path walks
 * the chunks itself and returns at the first data chunk, which must follow the format chunk. Both
 * check channels and rate before they size the sample buffer.
 */
#include "engine/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Longer clips than this are not a sound effect or a voice line: refusing them
// keeps a damaged length field from asking for gigabytes.
constexpr double kMaxSeconds = 600.0;
constexpr int kMaxChannels = 2;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// vorbisfile reads through these callbacks from memory.
struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

// Follows the fread contract: the result counts whole items, and 0 means the end. With 10 bytes
// left and items of 4, it copies 8 bytes and returns 2. The subtraction cannot wrap because
// SeekMemory keeps the position within the data.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const std::size_t left = stream.bytes.size() - stream.position;
  const std::size_t items = std::min(count, left / size);
  std::memcpy(out, stream.bytes.data() + stream.position, items * size);
  stream.position += items * size;
  return items;
}

// A target outside the data is refused and leaves the position unchanged; the very end is allowed.
// In 100 bytes, SEEK_END with offset -10 lands on 90. SEEK_SET keeps the base at 0.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream.position);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(stream.bytes.size());
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) return -1;
  stream.position = static_cast<std::size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Assembling the value byte by byte works at any alignment and on any host byte order.
std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

AudioDecoder::Result Fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

AudioDecoder::Result AudioDecoder::Decode(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, "OggS")) return DecodeOgg(bytes);
  if (StartsWith(bytes, "RIFF")) return DecodeWav(bytes);
  return Fail("neither OGG nor WAV data");
}

bool AudioDecoder::IsCompleteOggStream(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeader = 27;
  constexpr std::uint8_t kEndOfStream = 0x04;
  std::size_t at = 0;
  std::uint8_t lastType = 0;
  bool any = false;
  while (at < bytes.size()) {
    if (bytes.size() - at < kHeader || std::memcmp(bytes.data() + at, "OggS", 4) != 0) return false;
    const std::uint8_t type = bytes[at + 5];
    // The segment table holds one length byte per segment, and their sum is the page body.
    // Segments of 255 and 10 bytes give a page of 27 + 2 + 265 = 294 bytes.
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at - kHeader < segments) return false;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kHeader + i];
    const std::size_t page = kHeader + segments + body;
    if (bytes.size() - at < page) return false;
    at += page;
    lastType = type;
    any = true;
  }
  // Only the last page's flag counts, and empty input is not a complete stream.
  return any && (lastType & kEndOfStream) != 0;
}

AudioDecoder::Result AudioDecoder::DecodeOgg(std::span<const std::uint8_t> bytes) {
  if (!IsCompleteOggStream(bytes)) return Fail("the OGG stream is truncated or damaged");

  MemoryStream stream{bytes, 0};
  // There is no close callback, because the bytes belong to the caller and the stream is a local.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return Fail("not an OGG Vorbis stream");
  // The decoder's state is released on every path out.
  struct Closer {
    OggVorbis_File* file;
    ~Closer() { ov_clear(file); }
  } closer{&file};

  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > kMaxChannels || info->rate < kMinRate ||
      info->rate > kMaxRate) {
    return Fail("unsupported channel count or sample rate");
  }
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // The length is checked before the reserve below relies on it. At 44100 Hz the limit is 600 *
  // 44100 = 26460000 frames; a negative total is vorbisfile's error value.
  if (total < 0 || static_cast<double>(total) > kMaxSeconds * static_cast<double>(info->rate)) {
    return Fail("no usable length");
  }

  Pcm pcm;
  pcm.sampleRate = static_cast<int>(info->rate);
  pcm.channels = info->channels;
  pcm.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(info->channels));
  char buffer[8192];
  int section = 0;
  for (;;) {
    // The arguments ask for little-endian, signed 16-bit samples. The result is a byte count over
    // all channels, so 4096 bytes are 2048 samples, or 1024 stereo frames.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) return Fail("the OGG stream is damaged");
    const std::size_t count = static_cast<std::size_t>(got) / 2;
    const std::size_t old = pcm.samples.size();
    pcm.samples.resize(old + count);
    std::memcpy(pcm.samples.data() + old, buffer, count * 2);
  }
  // A stream can be well formed and still decode to nothing, so this is checked after the loop.
  if (pcm.samples.empty()) return Fail("the OGG stream holds no sound");
  return {std::move(pcm), {}};
}

AudioDecoder::Result AudioDecoder::DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !StartsWith(bytes, "RIFF") || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail("not a WAV file");
  }
  int channels = 0;
  int rate = 0;
  int bits = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  // Each pass needs a whole 8-byte chunk header, which also keeps `left` from wrapping. Fewer than
  // 8 trailing bytes are ignored.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::size_t size = ReadLe32(chunk + 4);
    const std::size_t left = bytes.size() - at - 8;
    if (size > left) return Fail("the WAV file is truncated");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The 16 bytes required here cover every field read below, the last being the two bytes at
      // chunk + 22.
      if (size < 16) return Fail("the WAV format chunk is too short");
      const std::uint16_t format = ReadLe16(chunk + 8);
      channels = ReadLe16(chunk + 10);
      // A rate too large for int turns negative and fails the kMinRate test below.
      rate = static_cast<int>(ReadLe32(chunk + 12));
      bits = ReadLe16(chunk + 22);
      if (format != 1 || (bits != 8 && bits != 16)) return Fail("only 8- and 16-bit PCM WAV is supported");
      if (channels < 1 || channels > kMaxChannels || rate < kMinRate || rate > kMaxRate) {
        return Fail("unsupported channel count or sample rate");
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return Fail("the WAV data comes before its format");
      const std::uint8_t* data = chunk + 8;
      // The format check leaves only 1 or 2 here. Ten bytes of 16-bit stereo make 10 / 2 / 2 = 2
      // frames, and the last two bytes are dropped.
      const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
      // Whole frames only: a sample left over belongs to no frame.
      const std::size_t frames = size / bytesPerSample / static_cast<std::size_t>(channels);
      if (frames == 0) return Fail("the WAV file holds no sound");
      Pcm pcm;
      pcm.sampleRate = rate;
      pcm.channels = channels;
      pcm.samples.resize(frames * static_cast<std::size_t>(channels));
      for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // 8-bit WAV is unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        pcm.samples[i] = bits == 16 ? static_cast<std::int16_t>(ReadLe16(data + 2 * i))
                                    : static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) << 8);
      }
      return {std::move(pcm), {}};
    }
    // Chunks start on even offsets: a body of 5 bytes is followed by one pad byte that its size
    // does not count, so the step is 14. Unknown chunks are skipped this way too.
    at += 8 + size + (size & 1);
  }
  return Fail("the WAV file has no sound data");
}

}  // namespace engine
