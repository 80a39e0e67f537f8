#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace hickory::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test is done.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "hickory-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace hickory::testing
