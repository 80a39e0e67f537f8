/*
 * Plays clips through SDL_mixer, using the same index for a channel here and in the mixer. Play
 * stores the request in the channel's state and calls Begin at once if it is due; otherwise
 * OnInput begins it in a later frame. Begin gets the samples from Convert, which caches one
 * converted copy per living clip. The mixer reads those buffers directly, so a channel must be
 * halted before anything it plays from is freed. Position is reckoned from the scene's clock,
 * while IsPlaying asks the mixer.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Counted in sample frames: 1024 at 44100 per second is about 23 ms of sound per buffer.
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 16;

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize) != 0) {
    Log::Warning(std::string("No audio device, the game runs silent: ") + Mix_GetError());
    // Gives back the hold taken above, since no object exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = kFrequency;
  Uint16 format = AUDIO_S16SYS;
  int channels = kOutputChannels;
  // The device may have opened with other values than those asked for, and conversion and byte
  // offsets must follow the real ones.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kInitialChannels);
  return std::unique_ptr<AudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

// A frame is one sample for each output channel: 16 bits in stereo make 16 / 8 * 2 = 4 bytes.
SdlAudioDevice::SdlAudioDevice(int frequency, unsigned short format, int channels)
    : _frequency(frequency),
      _format(format),
      _outputChannels(channels),
      _bytesPerFrame(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {}

// The order matters: halt the mixer, then free what it was reading, and close it only after its
// chunks are freed.
SdlAudioDevice::~SdlAudioDevice() {
  Uninstall();
  Mix_HaltChannel(-1);
  for (ChannelState& state : _channels) state.partial.reset();
  for (auto& [key, converted] : _converted) Mix_FreeChunk(converted.chunk);
  _converted.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioDevice::Now() const {
  const Scene* scene = InstalledScene();
  return scene ? scene->Time().UnscaledNow() : 0.0;
}

// Gives null for a closed channel as well as an unknown one, so callers need a single check. The
// pointer may dangle once OpenChannel adds a channel.
SdlAudioDevice::ChannelState* SdlAudioDevice::State(Channel channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= _channels.size()) return nullptr;
  ChannelState& state = _channels[static_cast<std::size_t>(channel)];
  return state.open ? &state : nullptr;
}

const SdlAudioDevice::ChannelState* SdlAudioDevice::State(Channel channel) const {
  return const_cast<SdlAudioDevice*>(this)->State(channel);
}

AudioDevice::Channel SdlAudioDevice::OpenChannel() {
  std::size_t index = 0;
  while (index < _channels.size() && _channels[index].open) ++index;
  // Growing the vector moves the states, but a partial chunk lives on the heap and keeps its
  // address while the mixer reads it.
  if (index == _channels.size()) _channels.emplace_back();
  const int needed = static_cast<int>(_channels.size());
  // An argument of -1 only asks for the count. When the 17th channel is opened with 16 allocated,
  // the mixer grows to 32.
  const int allocated = Mix_AllocateChannels(-1);
  if (allocated < needed) Mix_AllocateChannels(std::max(needed, allocated * 2));
  _channels[index].open = true;
  return static_cast<Channel>(index);
}

void SdlAudioDevice::CloseChannel(Channel channel) {
  ChannelState* state = State(channel);
  if (!state) return;
  Stop(channel);
  *state = ChannelState{};
  // Resetting the state let go of the clip, which may have been its last owner.
  DropUnusedConversions();
}

// Returns the cached copy or makes one; null on failure. Failures are not cached, so a later Play
// tries again and logs again.
SdlAudioDevice::Converted* SdlAudioDevice::Convert(const std::shared_ptr<const AudioClip>& clip) {
  const auto found = _converted.find(clip.get());
  if (found != _converted.end() && !found->second.clip.expired()) return &found->second;
  // The key is an address, and a new clip can be created where a dead one was. An expired entry
  // therefore holds another clip's samples and must be replaced.
  if (found != _converted.end()) {
    Mix_FreeChunk(found->second.chunk);
    _converted.erase(found);
  }

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->SampleRate(), _format,
                        static_cast<Uint8>(_outputChannels), _frequency) < 0) {
    Log::Error("Audio clip '" + clip->Name() + "' cannot be converted for the mixer: " + SDL_GetError());
    return nullptr;
  }
  const std::size_t sourceBytes = clip->Samples().size() * sizeof(std::int16_t);
  Converted converted;
  converted.clip = clip;
  // SDL converts in place, so the buffer needs room for the largest intermediate size, which is
  // len_mult times the source.
  converted.pcm.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  if (sourceBytes > 0) std::memcpy(converted.pcm.data(), clip->Samples().data(), sourceBytes);
  cvt.len = static_cast<int>(sourceBytes);
  cvt.buf = converted.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("Audio clip '" + clip->Name() + "' cannot be converted for the mixer: " + SDL_GetError());
    return nullptr;
  }
  // Cut to the bytes really produced. Mono at 22050 turned into stereo at 44100 ends up about four
  // times its source size.
  converted.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk borrows the samples without copying them. Moving the vector into the map keeps its
  // buffer, so the chunk's pointer stays valid, but pcm must not be resized from here on.
  converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
  if (!converted.chunk) {
    Log::Error("Audio clip '" + clip->Name() + "' cannot be given to the mixer: " + Mix_GetError());
    return nullptr;
  }
  auto [it, inserted] = _converted.emplace(clip.get(), std::move(converted));
  return &it->second;
}

// The cache holds clips weakly, so a conversion can go once nobody owns its clip.
void SdlAudioDevice::DropUnusedConversions() {
  for (auto it = _converted.begin(); it != _converted.end();) {
    if (it->second.clip.expired()) {
      Mix_FreeChunk(it->second.chunk);
      it = _converted.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlAudioDevice::Play(Channel channel, std::shared_ptr<const AudioClip> clip, double startTime, double offset,
                          bool loop, float volume) {
  ChannelState* state = State(channel);
  if (!state || !clip) return;
  Stop(channel);
  // Compared before the move below empties the argument. Replacing the clip may release its last
  // owner, which makes its conversion droppable.
  const bool clipChanged = state->clip != clip;
  state->clip = std::move(clip);
  if (clipChanged) DropUnusedConversions();
  state->pending = true;
  state->startTime = startTime;
  state->offset = std::max(0.0, offset);
  state->loop = loop;
  state->volume = volume;
  const double now = Now();
  if (startTime <= now) Begin(channel, *state, now);
}

void SdlAudioDevice::Begin(Channel channel, ChannelState& state, double now) {
  // Cleared first, so a clip that fails to convert is not tried again every frame.
  state.pending = false;
  Converted* converted = Convert(state.clip);
  if (!converted || converted->pcm.empty()) return;

  Mix_Chunk* chunk = converted->chunk;
  const auto skipFrames = static_cast<std::size_t>(state.offset * _frequency);
  // Skipping whole frames keeps the left and right samples in step: offset 0.5 at 44100 skips
  // 22050 frames, or 88200 bytes at 4 bytes each.
  const std::size_t skipBytes = skipFrames * static_cast<std::size_t>(_bytesPerFrame);
  state.partial.reset();
  if (skipBytes > 0) {
    // An offset at or past the end plays nothing.
    if (skipBytes >= converted->pcm.size()) return;
    state.partial = std::make_unique<Mix_Chunk>();
    // Zero marks the samples as not owned by this chunk; they belong to the cached conversion.
    state.partial->allocated = 0;
    state.partial->abuf = converted->pcm.data() + skipBytes;
    state.partial->alen = static_cast<Uint32>(converted->pcm.size() - skipBytes);
    state.partial->volume = MIX_MAX_VOLUME;
    chunk = state.partial.get();
  }
  // Volume 0 to 1 maps onto the mixer's 0 to 128, so 0.5 gives 64. Setting it here also applies a
  // volume changed while the start was waiting.
  Mix_Volume(channel, static_cast<int>(std::lround(state.volume * MIX_MAX_VOLUME)));
  // The mixer takes the number of repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, state.loop ? -1 : 0) < 0) {
    Log::Error("Audio clip '" + state.clip->Name() + "' cannot be played: " + Mix_GetError());
    return;
  }
  state.startedAt = now;
}

// A start can be late by up to a frame: due at 1.005 with frames at 1.000 and 1.016, it begins at
// 1.016.
void SdlAudioDevice::OnInput(Scene& scene) {
  const double now = scene.Time().UnscaledNow();
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    ChannelState& state = _channels[i];
    if (state.open && state.pending && state.startTime <= now) Begin(static_cast<Channel>(i), state, now);
  }
}

void SdlAudioDevice::Stop(Channel channel) {
  ChannelState* state = State(channel);
  if (!state) return;
  state->pending = false;
  // Halt before the partial chunk is freed, because the mixer may still be reading it. The clip is
  // kept, so playing it again finds its conversion.
  Mix_HaltChannel(channel);
  state->partial.reset();
}

bool SdlAudioDevice::IsPlaying(Channel channel) const {
  const ChannelState* state = State(channel);
  return state && !state->pending && Mix_Playing(channel) != 0;
}

bool SdlAudioDevice::IsScheduled(Channel channel) const {
  const ChannelState* state = State(channel);
  return state && state->pending;
}

double SdlAudioDevice::Position(Channel channel) const {
  const ChannelState* state = State(channel);
  if (!state || !IsPlaying(channel) || !state->clip) return 0.0;
  double position = state->offset + (Now() - state->startedAt);
  const double length = state->clip->Length();
  if (state->loop && length > 0.0) position = std::fmod(position, length);
  // The scene's clock and the mixer do not run in step, so the result is held to the clip's
  // length.
  return std::min(position, length);
}

void SdlAudioDevice::SetVolume(Channel channel, float volume) {
  ChannelState* state = State(channel);
  if (!state) return;
  state->volume = volume;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::SetLoop(Channel channel, bool loop) {
  ChannelState* state = State(channel);
  if (!state || state->loop == loop) return;
  state->loop = loop;
  if (loop || !IsPlaying(channel) || !state->clip) return;
  // The mixer cannot change a playing loop; ending it after the round that
  // plays now sounds the same.
  const double length = state->clip->Length();
  // With length 2 and 5 seconds played, the current round is 1 second in, so the channel is
  // stopped after 1000 ms.
  const double played = state->offset + (Now() - state->startedAt);
  const double left = length - std::fmod(played, length);
  Mix_ExpireChannel(channel, static_cast<int>(std::lround(left * 1000.0)));
}

}  // namespace engine::sdl
