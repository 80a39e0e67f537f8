/*
 * Gathers submitted draw lists into the current frame and compares it with a copy of the last
 * shown one. StartFrame clears the current frame, Submit adds to it, and MarkFrameShown makes it
 * the one later comparisons use.
 */
#include "engine/Renderer.h"

namespace engine {

void Renderer::Submit(const DrawList& list) {
  const std::size_t before = _frame.Batches().size();
  _frame.Add(list, [this](const Texture* texture, std::shared_ptr<const void>& hold) {
    return !texture || (!texture->Empty() && Draws(*texture, hold));
  });
  // Counting starts at the batches this call added, so earlier submissions are not counted twice.
  for (std::size_t i = before; i < _frame.Batches().size(); ++i) {
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(_frame.Batches()[i].indexCount / 3);
  }
}

void Renderer::StartFrame() {
  _stats = {};
  _frame.Clear();
}

void Renderer::DropFrames() {
  _frame.Clear();
  _shown.Clear();
  _shownValid = false;
}

bool Renderer::FrameChanged() const {
  return !_shownValid || _shownWidth != OutputWidth() || _shownHeight != OutputHeight() ||
         !(_shownClearColor == ClearColor()) || !_frame.SameAs(_shown);
}

bool Renderer::ChangedAreas(std::vector<FrameRecord::Area>& areas) const {
  // Areas are compared only between frames of equal size and clear colour.
  if (!_shownValid || _shownWidth != OutputWidth() || _shownHeight != OutputHeight() ||
      !(_shownClearColor == ClearColor())) {
    return false;
  }
  return _frame.ChangedAreas(_shown, OutputWidth(), OutputHeight(), areas);
}

void Renderer::MarkFrameShown() {
  _shown.CopyForComparison(_frame);
  _shownClearColor = ClearColor();
  _shownWidth = OutputWidth();
  _shownHeight = OutputHeight();
  _shownValid = true;
}

}  // namespace engine
