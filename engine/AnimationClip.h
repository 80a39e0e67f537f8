#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {

class AnimatableSprite;
class Component;
class SceneObject;

// A keyframe animation, built in code: tracks of one property each on an
// object below the animated root, named by its path from there ("Body/Tail";
// empty for the root itself), plus named events at clip times.
//
// Numbers (position, rotation, scale, depth, colour) interpolate linearly
// between keys; sprite names step, each key holding until the next. Before the
// first key a track holds the first value, after the last key the last value.
// Rotation is keyed as Euler angles in degrees, so a key of 360 after a key of
// 0 is a whole turn rather than no turn at all.
class AnimationClip {
 public:
  enum class Property { LocalPosition, LocalRotation, LocalScale, SpriteName, Depth, Color };

  struct Track {
    std::string path;
    Property property = Property::LocalPosition;
    std::vector<float> times;          // ascending, one per key
    std::vector<Vector4> values;       // the keys of a number track
    std::vector<std::string> sprites;  // the keys of a sprite track

    bool IsSprite() const { return property == Property::SpriteName; }
    // The interpolated value of a number track.
    Vector4 ValueAt(float time) const;
    // The key in effect: the last one at or before `time`, the first before it.
    std::size_t KeyAt(float time) const;
  };

  struct Event {
    float time = 0.0f;
    std::string handler;
  };

  // Where a track writes: the object, and for sprite tracks its sprite.
  struct Target {
    SceneObject* object = nullptr;
    Component* spriteOwner = nullptr;
    AnimatableSprite* sprite = nullptr;
  };

  explicit AnimationClip(std::string name = {});

  const std::string& Name() const { return _name; }

  // Keys at a time that a track already has replace that key.
  AnimationClip& AddPositionKey(std::string_view path, float time, Vector3 position);
  AnimationClip& AddRotationKey(std::string_view path, float time, Vector3 eulerDegrees);
  AnimationClip& AddScaleKey(std::string_view path, float time, Vector3 scale);
  AnimationClip& AddSpriteKey(std::string_view path, float time, std::string spriteName);
  AnimationClip& AddDepthKey(std::string_view path, float time, float depth);
  AnimationClip& AddColorKey(std::string_view path, float time, Color color);
  // Events at one time run in the order they were added.
  AnimationClip& AddEvent(float time, std::string handler);
  // The clip lasts at least this long, even where its last key comes earlier.
  AnimationClip& SetLength(float seconds);

  // The explicit length or the time of the last key or event, whichever is later.
  float Length() const { return _length > _contentEnd ? _length : _contentEnd; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  // Ordered by time.
  const std::vector<Event>& Events() const { return _events; }

  // Finds what `track` drives below `root`; logs an error naming the clip, the
  // path and `owner` when the object, or a sprite track's sprite, is missing.
  Target FindTarget(const Track& track, SceneObject& root, std::string_view owner) const;

  // Puts every track's value at `time` on the objects below `root` at once, for
  // a one-off pose such as a reset to the first frame. Events do not run.
  void Sample(SceneObject& root, float time) const;

  // Writes a number track's value to its target.
  static void WriteNumber(Property property, const Target& target, Vector4 value);

 private:
  Track& TrackFor(std::string_view path, Property property);
  // Index at which a key at `time` goes; replaces when `replace` comes back true.
  std::size_t KeySlot(Track& track, float time, bool& replace);
  AnimationClip& AddNumberKey(std::string_view path, Property property, float time, Vector4 value);
  void Extend(float time);

  std::string _name;
  std::vector<Track> _tracks;
  std::vector<Event> _events;
  float _length = 0.0f;
  float _contentEnd = 0.0f;
};

}  // namespace engine
