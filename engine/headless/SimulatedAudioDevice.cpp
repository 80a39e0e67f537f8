/*
 * Keeps a log of play requests and works out from the scene's clock what would be sounding. Play
 * appends a record and points the channel at it; Stop, SetVolume and SetLoop then edit that
 * record, and the queries compare its start and End with Now. No timer runs, so a clip ends simply
 * because the clock has passed its end. Older records stay in the log when a channel is reused.
 */
#include "engine/headless/SimulatedAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace engine::headless {

// The order of the tests matters: a stopped loop must give its stop time, not infinity. A
// cancelled record ends where it starts and so has no duration. Otherwise a 3 second clip started
// at 10 with offset 1 ends at 12.
double SimulatedAudioDevice::PlayRecord::End() const {
  if (cancelled) return start;
  if (stoppedAt) return *stoppedAt;
  if (loop) return std::numeric_limits<double>::infinity();
  return start + std::max(0.0, length - offset);
}

// The unscaled clock is used, and it reads 0 while the device is in no scene.
double SimulatedAudioDevice::Now() const {
  const Scene* scene = InstalledScene();
  return scene ? scene->Time().UnscaledNow() : 0.0;
}

// Reuses the lowest closed channel before adding one. Its latest index is reset so the new owner
// does not see the previous sound.
AudioDevice::Channel SimulatedAudioDevice::OpenChannel() {
  for (std::size_t i = 0; i < _channelOpen.size(); ++i) {
    if (!_channelOpen[i]) {
      _channelOpen[i] = true;
      _latest[i] = -1;
      return static_cast<Channel>(i);
    }
  }
  _channelOpen.push_back(true);
  _latest.push_back(-1);
  return static_cast<Channel>(_channelOpen.size() - 1);
}

void SimulatedAudioDevice::CloseChannel(Channel channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= _channelOpen.size()) return;
  // Stop finds the record through the latest index, so it has to run before that index is cleared.
  Stop(channel);
  _channelOpen[static_cast<std::size_t>(channel)] = false;
  _latest[static_cast<std::size_t>(channel)] = -1;
}

// The pointer leads into _records and is good only until the next Play, which may move the
// records.
SimulatedAudioDevice::PlayRecord* SimulatedAudioDevice::Current(Channel channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= _latest.size()) return nullptr;
  const long index = _latest[static_cast<std::size_t>(channel)];
  return index < 0 || static_cast<std::size_t>(index) >= _records.size() ? nullptr
                                                                          : &_records[static_cast<std::size_t>(index)];
}

const SimulatedAudioDevice::PlayRecord* SimulatedAudioDevice::Current(Channel channel) const {
  return const_cast<SimulatedAudioDevice*>(this)->Current(channel);
}

void SimulatedAudioDevice::Play(Channel channel, std::shared_ptr<const AudioClip> clip, double startTime,
                                double offset, bool loop, float volume) {
  if (!clip || channel < 0 || static_cast<std::size_t>(channel) >= _channelOpen.size() ||
      !_channelOpen[static_cast<std::size_t>(channel)]) {
    return;
  }
  // The sound being replaced gets its stop time or cancellation before the channel points at the
  // new record.
  Stop(channel);
  PlayRecord record;
  record.clip = clip->Name();
  record.path = clip->ResourcePath();
  record.channel = channel;
  record.requestedAt = Now();
  // A start time in the past means now, so a record never begins before it was requested.
  record.start = std::max(startTime, record.requestedAt);
  // An offset beyond the clip is cut to its length, which gives a sound that ends at once.
  record.offset = std::clamp(offset, 0.0, static_cast<double>(clip->Length()));
  record.length = clip->Length();
  record.loop = loop;
  record.volume = volume;
  _records.push_back(std::move(record));
  _latest[static_cast<std::size_t>(channel)] = static_cast<long>(_records.size() - 1);
}

// A sound still waiting is cancelled and one being heard gets a stop time. One that has run out is
// left alone: started at 5 with length 2 and stopped at 8, it still ends at 7.
void SimulatedAudioDevice::Stop(Channel channel) {
  PlayRecord* record = Current(channel);
  if (!record || record->cancelled || record->stoppedAt) return;
  const double now = Now();
  if (record->start > now) {
    record->cancelled = true;
  } else if (now < record->End()) {
    record->stoppedAt = now;
  }
}

bool SimulatedAudioDevice::IsPlaying(Channel channel) const {
  const PlayRecord* record = Current(channel);
  if (!record || record->cancelled) return false;
  const double now = Now();
  // The start counts as playing and the end does not: a sound from 1.0 to 1.5 is silent at exactly
  // 1.5.
  return record->start <= now && now < record->End();
}

bool SimulatedAudioDevice::IsScheduled(Channel channel) const {
  const PlayRecord* record = Current(channel);
  return record && !record->cancelled && record->start > Now();
}

double SimulatedAudioDevice::Position(Channel channel) const {
  const PlayRecord* record = Current(channel);
  if (!record || !IsPlaying(channel)) return 0.0;
  double position = record->offset + (Now() - record->start);
  if (record->loop && record->length > 0.0) position = std::fmod(position, record->length);
  return position;
}

void SimulatedAudioDevice::SetVolume(Channel channel, float volume) {
  if (PlayRecord* record = Current(channel)) record->volume = volume;
}

void SimulatedAudioDevice::SetLoop(Channel channel, bool loop) {
  PlayRecord* record = Current(channel);
  if (!record || record->cancelled || record->stoppedAt) return;
  const double now = Now();
  if (record->loop && !loop && record->start <= now && record->length > 0.0) {
    // A loop let go finishes the round it is in.
    const double played = record->offset + (now - record->start);
    // The length is stretched to whole rounds so that End falls at the end of the current one.
    // With length 2, start 10, offset 0.5 and now 14, 4.5 seconds have played, so 3 rounds make
    // the length 6 and End 15.5.
    const double rounds = std::floor(played / record->length) + 1.0;
    record->length = rounds * record->length;
  }
  record->loop = loop;
}

std::vector<SimulatedAudioDevice::PlayRecord> SimulatedAudioDevice::Played() const {
  const double now = Now();
  std::vector<PlayRecord> heard;
  for (const PlayRecord& record : _records) {
    if (!record.cancelled && record.start <= now) heard.push_back(record);
  }
  // The sort is stable, so sounds with the same start time stay in the order they were requested.
  std::stable_sort(heard.begin(), heard.end(),
                   [](const PlayRecord& a, const PlayRecord& b) { return a.start < b.start; });
  return heard;
}

std::vector<double> SimulatedAudioDevice::StartsOf(std::string_view clip) const {
  std::vector<double> starts;
  for (const PlayRecord& record : Played()) {
    // A clip without a resource path can be matched by name alone.
    if (record.clip == clip || (!record.path.empty() && record.path == clip)) starts.push_back(record.start);
  }
  return starts;
}

std::vector<std::string> SimulatedAudioDevice::PlayingNow() const {
  const double now = Now();
  std::vector<std::string> playing;
  for (const PlayRecord& record : _records) {
    if (!record.cancelled && record.start <= now && now < record.End()) playing.push_back(record.clip);
  }
  return playing;
}

}  // namespace engine::headless
