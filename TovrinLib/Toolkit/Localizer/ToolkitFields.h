#pragma once

namespace tovrin {

// Offers the widget toolkit's settable fields by name (NamedFields): what
// scene data localizes or binds on labels, sprites and widgets. Registering
// again does nothing; the toolkit-bound application does it when it is made.
class ToolkitFields {
 public:
  static void Register();
};

}  // namespace tovrin
