/*
 * Looks up the object's listener first and adds one only when none is found.
 */
#include "toolkit/TouchListener.h"

namespace toolkit {

TouchListener& TouchListener::Get(engine::SceneObject& object) {
  if (TouchListener* listener = object.GetComponent<TouchListener>()) return *listener;
  return object.AddComponent<TouchListener>();
}

}  // namespace toolkit
