/*
 * Decodes sound bytes and checks the rate, channels, frames and length of the clip, or that
 * damaged bytes give no clip and a logged error. The input is either a shipped Ogg file, read by
 * ReadAsset, or a WAV that MakeWav builds in memory. The last test calls the decoder's check for a
 * complete Ogg stream directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioDecoder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioDecoder;

// A file that cannot be read gives an empty vector, so callers assert on the size first; otherwise
// a missing asset would look like a decoding failure.
std::vector<std::uint8_t> ReadAsset(const std::string& relative) {
  const auto bytes = engine::Resources::ReadFile(fs::path(HICKORY_SOURCE_DIR) / "assets" / relative);
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Writes the lowest byte first and drops whatever does not fit: 0x1234 in two bytes becomes 0x34,
// 0x12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV of `frames` frames of a ramp.
std::vector<std::uint8_t> MakeWav(int rate, int channels, std::uint32_t frames) {
  const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
  std::vector<std::uint8_t> wav{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the first eight bytes of the file, so it is the remaining 36 bytes of
  // the 44-byte header plus the data.
  PutLe(wav, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);
  PutLe(wav, static_cast<std::uint32_t>(channels), 2);
  PutLe(wav, static_cast<std::uint32_t>(rate), 4);
  PutLe(wav, static_cast<std::uint32_t>(rate * channels * 2), 4);
  PutLe(wav, static_cast<std::uint32_t>(channels * 2), 2);
  PutLe(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<std::uint8_t>(c));
  PutLe(wav, dataBytes, 4);
  // One value for each sample, not each frame. Only the low 16 bits are kept, so the ramp wraps:
  // sample 9363 would be 65541 and is stored as 5.
  for (std::uint32_t i = 0; i < frames * static_cast<std::uint32_t>(channels); ++i) PutLe(wav, i * 7, 2);
  return wav;
}

TEST(AudioDecoderTest, DecodesAShippedVoiceClipWithItsLength) {
  const std::vector<std::uint8_t> bytes = ReadAsset("Sounds/questions/hour_3.ogg");
  ASSERT_FALSE(bytes.empty());
  const auto clip = AudioClip::Decode("hour_3", bytes);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "hour_3");
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_GT(clip->Length(), 0.1f);
  EXPECT_LT(clip->Length(), 2.0f);
  EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(clip->Frames()) / 22050.0f);
}

TEST(AudioDecoderTest, WavLengthComesFromItsFrames) {
  struct Case {
    int rate;
    int channels;
    std::uint32_t frames;
    float seconds;
  };
  // Length is frames divided by rate, whatever the number of channels: 12346 / 10000 = 1.2346 s in
  // stereo. Counting samples instead would double it.
  for (const Case c : {Case{22050, 1, 22050, 1.0f}, Case{10000, 2, 12346, 1.2346f}, Case{44100, 1, 441, 0.01f}}) {
    const auto clip = AudioClip::Decode("tone", MakeWav(c.rate, c.channels, c.frames));
    ASSERT_TRUE(clip) << c.rate << " Hz, " << c.channels << " channels";
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frames(), c.frames);
    EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
  }
}

TEST(AudioDecoderTest, BadDataGivesNoClipAndAnErrorThatNamesIt) {
  const std::vector<std::uint8_t> ogg = ReadAsset("Sounds/VoiceOvers/Praise1.ogg");
  // The cases below cut pieces out of this vector by fixed offsets, the longest 27 bytes, which
  // must not run past its end.
  ASSERT_GT(ogg.size(), 200u);
  std::vector<std::uint8_t> wav = MakeWav(22050, 1, 1000);

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases{
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'm', 'o', 'u', 's', 'e'}},
      {"ogg cut in half", {ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2)}},
      {"ogg without its last byte", {ogg.begin(), ogg.end() - 1}},
      {"ogg header only", {ogg.begin(), ogg.begin() + 27}},
      {"wav cut short", {wav.begin(), wav.begin() + 100}},
      {"wav header only", {wav.begin(), wav.begin() + 12}},
  };
  // Stereo with one sample: not a single whole frame.
  std::vector<std::uint8_t> lone = MakeWav(8000, 2, 0);
  // Byte 40 is the lowest byte of the data size. It now announces two bytes, matched by the two
  // pushed below, but a stereo frame of 16-bit samples takes four.
  lone[40] = 2;
  lone.push_back(1);
  lone.push_back(0);
  cases.push_back({"wav with a lone sample", lone});
  // An Ogg page whose body is garbage: the pages add up, Vorbis does not.
  std::vector<std::uint8_t> garbage{'O', 'g', 'g', 'S', 0, 0x06};
  // Fills the page header up to its segment count, which is the byte at index 26. One segment of
  // ten bytes follows, and exactly ten bytes of body, so the sizes agree and the failure has to
  // come from the content.
  garbage.resize(26, 0);
  garbage.push_back(1);
  garbage.push_back(10);
  garbage.resize(garbage.size() + 10, 0x55);
  cases.push_back({"ogg page of garbage", garbage});

  for (const Case& c : cases) {
    // A new capture for each case, so that an error from an earlier one cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_FALSE(AudioClip::Decode("Sounds/broken", c.bytes)) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/broken")) << c.what;
  }
}

TEST(AudioDecoderTest, OggPageWalkSeesTheEndOfStream) {
  const std::vector<std::uint8_t> ogg = ReadAsset("Sounds/questions/word_5.ogg");
  ASSERT_FALSE(ogg.empty());
  EXPECT_TRUE(AudioDecoder::IsCompleteOggStream(ogg));
  // Losing ten bytes leaves the last page shorter than its header says, and no bytes at all do not
  // count as a complete stream either.
  EXPECT_FALSE(AudioDecoder::IsCompleteOggStream({ogg.begin(), ogg.end() - 10}));
  EXPECT_FALSE(AudioDecoder::IsCompleteOggStream({}));
}

}  // namespace
