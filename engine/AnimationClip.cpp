/*
 * Builds keyframe clips and poses an object tree from them. The Add…Key methods find or create the
 * one track for a path and property, and keep its times sorted, with a parallel array of numbers
 * or sprite names in step with them. Sample then takes each track in turn, resolves its target
 * below the given root, works out the value at the asked time and writes it to the object or its
 * AnimatableSprite. Keys and events also push out a shared content end, held apart from the length
 * that SetLength stores.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/AnimatableSprite.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

Vector4 FromVector3(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }

const char* PropertyName(AnimationClip::Property property) {
  switch (property) {
    case AnimationClip::Property::LocalPosition: return "position";
    case AnimationClip::Property::LocalRotation: return "rotation";
    case AnimationClip::Property::LocalScale: return "scale";
    case AnimationClip::Property::SpriteName: return "sprite";
    case AnimationClip::Property::Depth: return "depth";
    case AnimationClip::Property::Color: return "colour";
  }
  return "?";
}

// These properties are written through AnimatableSprite; the others go straight to the
// SceneObject.
bool NeedsSprite(AnimationClip::Property property) {
  return property == AnimationClip::Property::SpriteName || property == AnimationClip::Property::Depth ||
         property == AnimationClip::Property::Color;
}

}  // namespace

// --- Track ------------------------------------------------------------------

std::size_t AnimationClip::Track::KeyAt(float time) const {
  // The key in effect is the one before the first later key: with keys at 0, 0.5 and 1, time 0.5
  // finds index 2 and gives 1. Times before the first key give 0, and so does a track without
  // keys, so callers check for emptiness first.
  const auto after = std::upper_bound(times.begin(), times.end(), time);
  return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

Vector4 AnimationClip::Track::ValueAt(float time) const {
  if (values.empty()) return {};
  const auto after = std::upper_bound(times.begin(), times.end(), time);
  // Outside the keys the nearest end value holds. Past these two checks a key exists on both sides
  // of time.
  if (after == times.begin()) return values.front();
  if (after == times.end()) return values.back();

  const auto next = static_cast<std::size_t>(after - times.begin());
  const std::size_t previous = next - 1;
  const float span = times[next] - times[previous];
  // With keys at 1 and 3, time 1.5 gives t = 0.25. The span test prevents a division by zero.
  const float t = span > 0.0f ? (time - times[previous]) / span : 1.0f;
  // Rotations are blended as plain Euler numbers, not the short way round: halfway from 350 to 10
  // degrees is 180.
  return Vector4::Lerp(values[previous], values[next], t);
}

// --- Building ---------------------------------------------------------------

AnimationClip::AnimationClip(std::string name) : _name(std::move(name)) {}

AnimationClip::Track& AnimationClip::TrackFor(std::string_view path, Property property) {
  for (Track& track : _tracks) {
    if (track.property == property && track.path == path) return track;
  }
  Track& track = _tracks.emplace_back();
  track.path = std::string(path);
  track.property = property;
  return track;
}

// Inserts only the time; the caller must store its value at the returned slot, or the parallel
// arrays fall out of step. With times 0 and 1, adding 0.5 gives slot 1 to insert at, while adding
// 1 gives slot 1 with replace set, so times stay unique.
std::size_t AnimationClip::KeySlot(Track& track, float time, bool& replace) {
  assert(time >= 0.0f && "keys lie within the clip");
  const auto at = std::lower_bound(track.times.begin(), track.times.end(), time);
  const auto slot = static_cast<std::size_t>(at - track.times.begin());
  replace = at != track.times.end() && *at == time;
  if (!replace) track.times.insert(at, time);
  Extend(time);
  return slot;
}

AnimationClip& AnimationClip::AddNumberKey(std::string_view path, Property property, float time, Vector4 value) {
  Track& track = TrackFor(path, property);
  bool replace = false;
  const std::size_t slot = KeySlot(track, time, replace);
  if (replace) {
    track.values[slot] = value;
  } else {
    track.values.insert(track.values.begin() + static_cast<std::ptrdiff_t>(slot), value);
  }
  return *this;
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, Vector3 position) {
  return AddNumberKey(path, Property::LocalPosition, time, FromVector3(position));
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view path, float time, Vector3 eulerDegrees) {
  return AddNumberKey(path, Property::LocalRotation, time, FromVector3(eulerDegrees));
}

AnimationClip& AnimationClip::AddScaleKey(std::string_view path, float time, Vector3 scale) {
  return AddNumberKey(path, Property::LocalScale, time, FromVector3(scale));
}

AnimationClip& AnimationClip::AddDepthKey(std::string_view path, float time, float depth) {
  // A depth travels in x alone, which is where WriteNumber reads it.
  return AddNumberKey(path, Property::Depth, time, {depth, 0.0f, 0.0f, 0.0f});
}

AnimationClip& AnimationClip::AddColorKey(std::string_view path, float time, Color color) {
  return AddNumberKey(path, Property::Color, time, {color.r, color.g, color.b, color.a});
}

AnimationClip& AnimationClip::AddSpriteKey(std::string_view path, float time, std::string spriteName) {
  Track& track = TrackFor(path, Property::SpriteName);
  bool replace = false;
  const std::size_t slot = KeySlot(track, time, replace);
  if (replace) {
    track.sprites[slot] = std::move(spriteName);
  } else {
    track.sprites.insert(track.sprites.begin() + static_cast<std::ptrdiff_t>(slot), std::move(spriteName));
  }
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string handler) {
  assert(time >= 0.0f && "events lie within the clip");
  // Unlike keys, events at an equal time are all kept, in the order they were added.
  const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                   [](float t, const Event& event) { return t < event.time; });
  _events.insert(at, Event{time, std::move(handler)});
  Extend(time);
  return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
  // Negative lengths and NaN both become 0.
  _length = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

// Only ever grows, starting a clip's content end from its latest key or event.
void AnimationClip::Extend(float time) { _contentEnd = std::max(_contentEnd, time); }

// --- Applying ---------------------------------------------------------------

AnimationClip::Target AnimationClip::FindTarget(const Track& track, SceneObject& root, std::string_view owner) const {
  Target target;
  target.object = track.path.empty() ? &root : root.FindChild(track.path);
  if (!target.object) {
    Log::Error(std::string(owner) + ": clip '" + _name + "' animates '" + track.path + "', which is not there");
    return target;
  }
  if (!NeedsSprite(track.property)) return target;

  target.sprite = target.object->GetComponent<AnimatableSprite>();
  if (!target.sprite) {
    Log::Error(std::string(owner) + ": clip '" + _name + "' animates the " + PropertyName(track.property) +
               " of '" + (track.path.empty() ? root.Name() : track.path) + "', which has no animatable sprite");
    // Clears the object found above too, so the caller's single test of object also covers a
    // missing sprite.
    return {};
  }
  // AnimatableSprite does not derive from Component, so this casts across to the implementing
  // object's other base.
  target.spriteOwner = dynamic_cast<Component*>(target.sprite);
  return target;
}

// For depth and colour the target's sprite must be set, which FindTarget ensures.
void AnimationClip::WriteNumber(Property property, const Target& target, Vector4 value) {
  switch (property) {
    case Property::LocalPosition: target.object->SetLocalPosition(ToVector3(value)); break;
    case Property::LocalRotation: target.object->SetLocalEulerAngles(ToVector3(value)); break;
    case Property::LocalScale: target.object->SetLocalScale(ToVector3(value)); break;
    case Property::Depth: target.sprite->SetAnimatedDepth(value.x); break;
    case Property::Color: target.sprite->SetAnimatedColor({value.x, value.y, value.z, value.w}); break;
    case Property::SpriteName: assert(false && "sprite tracks hold names"); break;
  }
}

void AnimationClip::Sample(SceneObject& root, float time) const {
  for (const Track& track : _tracks) {
    // Targets are looked up anew on each call, so a missing one is logged every time while the
    // other tracks still apply.
    const Target target = FindTarget(track, root, "sampling on '" + root.Name() + "'");
    if (!target.object) continue;
    if (track.IsSprite()) {
      // Names switch at their key and are never blended.
      if (!track.sprites.empty()) target.sprite->SetAnimatedSpriteName(track.sprites[track.KeyAt(time)]);
    } else {
      WriteNumber(track.property, target, track.ValueAt(time));
    }
  }
}

}  // namespace engine
