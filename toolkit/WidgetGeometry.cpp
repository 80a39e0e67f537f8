#include "toolkit/WidgetGeometry.h"

namespace toolkit {

void WidgetGeometry::AddQuad(engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin,
                             engine::Vector2 uvMax) {
  // uvMin is the texture point at the quad's lower-left corner; with a
  // top-left texture origin its v is the larger one.
  corners.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}});
  corners.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}});
  corners.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}});
  corners.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}});
}

}  // namespace toolkit
