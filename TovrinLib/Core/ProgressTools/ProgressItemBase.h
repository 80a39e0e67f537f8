#pragma once

#include "engine/Component.h"

namespace tovrin {

// One star of a progress bar: lit or not, and popping when newly reached.
class ProgressItemBase : public engine::Component {
 public:
  virtual void SetFill() = 0;
  virtual void AnimateFill() = 0;
  virtual void SetEmpty() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;

  bool IsFirst() const { return _isFirst; }
  virtual void SetIsFirst(bool first) { _isFirst = first; }
  bool IsLast() const { return _isLast; }
  virtual void SetIsLast(bool last) { _isLast = last; }

 protected:
  bool _isFirst = false;
  bool _isLast = false;
};

}  // namespace tovrin
