/*
 * Gives loader tests a scene whose resource and renderer services are members of the fixture,
 * working on a temporary folder and in memory. The helpers write texts, pictures and sprite
 * descriptions below root, so a test lays out its files and then loads them by the same relative
 * path without the extension.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/TempFolder.h"

namespace loader_tests {

namespace fs = std::filesystem;

// A scene with a resource folder of the test's own in a temporary folder, and
// a renderer that only remembers texture sizes.
class ResourcesLoaderFixture : public ::testing::Test {
 protected:
  ResourcesLoaderFixture() : root(folder.Path()), resources(root) {
    scene.SetService<engine::Resources>(&resources);
    scene.SetService<engine::Renderer>(&renderer);
  }

  // Makes the missing folders first, because a stream does not create them. The temporary stream
  // closes at the end of its statement, so the file is complete before a loader reads it, and
  // binary mode keeps line ends as given.
  void Write(const fs::path& relative, const std::string& content) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << content;
  }
  void WriteBytes(const fs::path& relative, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The bytes are PNG whatever extension the path has, which lets a test put a picture under a
  // .jpg name.
  void WritePicture(const fs::path& relative, int width, int height) {
    WriteBytes(relative, engine::EncodePng(engine::Image(width, height, engine::Color::White())));
  }
  // The source is relative to the project's assets folder and the target to root. Overwriting lets
  // the same target be copied twice without an exception.
  void CopyAsset(const std::string& from, const fs::path& to) {
    fs::create_directories((root / to).parent_path());
    fs::copy_file(fs::path(HICKORY_SOURCE_DIR) / "assets" / from, root / to, fs::copy_options::overwrite_existing);
  }

  // A description in the layout the atlas packer writes.
  static std::string Description(const std::vector<std::string>& sprites, int wrapMode = 1, float size = 100.0f) {
    std::string text = "TextureImporter:\n  spritePixelsToUnits: " + std::to_string(static_cast<int>(size)) +
                       "\n  textureSettings:\n    wrapMode: " + std::to_string(wrapMode) + "\n  spriteSheet:\n";
    // An empty list is written inline as [], not as a heading with nothing below it.
    if (sprites.empty()) return text + "    sprites: []\n";
    text += "    sprites:\n";
    int x = 0;
    for (const std::string& name : sprites) {
      text += "    - name: " + name + "\n      rect:\n        serializedVersion: 2\n        x: " + std::to_string(x) +
              "\n        y: 0\n        width: 16\n        height: 16\n      pivot: {x: 0.5, y: 0.5}\n";
      x += 16;
    }
    return text;
  }

  // The next members are built in this order: root takes its path from folder, and resources takes
  // root. Moving one up would make it read a member not yet constructed.
  hickory::testing::TempFolder folder{"hickory-loader"};
  fs::path root;
  engine::Scene scene;
  engine::Resources resources;
  testing_support::MemoryRenderer renderer;
};

}  // namespace loader_tests
