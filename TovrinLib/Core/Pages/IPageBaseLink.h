#pragma once

namespace tovrin {

// The marker by which pages are handed to navigation requests.
class IPageBaseLink {
 public:
  virtual ~IPageBaseLink() = default;
};

}  // namespace tovrin
