/*
 * Compares pictures decoded ahead by PrefetchTextures with the same pictures loaded plainly. The
 * fixture fills a temporary folder with two real atlases and one broken PNG, and a recording
 * renderer keeps the pixels each texture was made from, so results can be compared byte for byte.
 * Prefetching comes first and the load afterwards collects its result. The tests also change the
 * detail or unload between those two steps, and check that failures stay silent until the load
 * asks for the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// Keeps the pixels every texture was made of, by the texture's name.
class KeepingRenderer : public testing_support::MemoryRenderer {
 public:
  using engine::Renderer::CreateTexture;
  // The image is recorded under the texture's name, which is the last part of its path, such as
  // "Hand" for "Atlases/Hand". A second texture of the same name replaces the first record. The
  // using declaration above keeps the base overloads visible, which this override would otherwise
  // hide.
  std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image, std::string_view name,
                                                 std::optional<engine::PictureSize> sourceSize) override {
    made[std::string(name)] = image;
    return MemoryRenderer::CreateTexture(image, name, sourceSize);
  }
  std::map<std::string, engine::Image> made;
};

class ResourcesPrefetchTest : public ::testing::Test {
 protected:
  ResourcesPrefetchTest() {
    // Two committed atlases, one large enough to be decoding still when it is asked for.
    for (const char* atlas : {"Atlases/Hand.png", "Atlases/Mouse.png"}) {
      fs::create_directories((root / atlas).parent_path());
      fs::copy_file(fs::path(HICKORY_SOURCE_DIR) / "assets" / atlas, root / atlas);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    std::ofstream(root / "Atlases/Broken.png", std::ios::binary) << "\x89PNG and nothing after";
  }

  // Must stay declared before root, which is initialised from its path.
  hickory::testing::TempFolder temp{"hickory-prefetch"};
  fs::path root = temp.Path();
  const std::vector<std::string> atlases{"Atlases/Mouse", "Atlases/Hand"};
};

TEST_F(ResourcesPrefetchTest, PicturesDecodedAheadComeOutAsTheyWouldWhenAsked) {
  // Three quarters is the reduction that cuts pixels; a half takes the halving path.
  for (const float detail : {0.75f, 0.5f}) {
    SCOPED_TRACE("detail " + std::to_string(detail));
    // Separate renderers and separate Resources, so that neither side can be served from the
    // other's cache or records.
    KeepingRenderer asked, ahead;
    Resources plain(root), prefetching(root);
    plain.SetTextureDetail(detail);
    prefetching.SetTextureDetail(detail);

    const auto expected = plain.LoadTextures(atlases, asked);
    prefetching.PrefetchTextures(atlases);
    const auto textures = prefetching.LoadTextures(atlases, ahead);

    ASSERT_EQ(textures.size(), 2u);
    for (std::size_t i = 0; i < textures.size(); ++i) {
      ASSERT_TRUE(expected[i] && textures[i]);
      EXPECT_EQ(textures[i]->Name(), expected[i]->Name());
      EXPECT_EQ(textures[i]->Width(), expected[i]->Width()) << "the picture's own size, whatever is stored";
      EXPECT_EQ(textures[i]->Height(), expected[i]->Height());
      // A name that was never recorded makes at() throw, which fails the test.
      const engine::Image& want = asked.made.at(expected[i]->Name());
      const engine::Image& got = ahead.made.at(textures[i]->Name());
      EXPECT_EQ(got.Size(), want.Size());
      EXPECT_TRUE(got.Pixels() == want.Pixels()) << textures[i]->Name();
    }
    EXPECT_EQ(prefetching.LoadTexture("Atlases/Hand", ahead), textures[1]) << "taken once, then cached";
  }
}

TEST_F(ResourcesPrefetchTest, APictureDecodedAheadAtAnotherDetailOrDroppedIsDecodedAgain) {
  KeepingRenderer renderer;
  Resources resources(root);
  resources.PrefetchTextures(atlases);
  // The prefetch above ran at full detail, so its pixels no longer fit the setting. The load must
  // give half of 380 x 576, which is 190 x 288.
  resources.SetTextureDetail(0.5f);
  const auto hand = resources.LoadTexture("Atlases/Hand", renderer);
  ASSERT_TRUE(hand);
  EXPECT_EQ(renderer.made.at("Hand").Size(), (engine::PictureSize{190, 288}));

  // Mouse was prefetched but never loaded, so this drops its waiting pixels and the next load has
  // to decode the file again.
  resources.UnloadUnused();
  const auto mouse = resources.LoadTexture("Atlases/Mouse", renderer);
  ASSERT_TRUE(mouse);
  // Halving rounds up: a width of 5 would be stored as 3.
  EXPECT_EQ(renderer.made.at("Mouse").Width(), (mouse->Width() + 1) / 2);
}

TEST_F(ResourcesPrefetchTest, MissingBrokenOrRefusedPicturesAreReportedOnlyWhenAsked) {
  const std::vector<std::string> paths{"Atlases/Missing", "Atlases/Broken", "../Atlases/Hand", "Atlases/Hand"};
  KeepingRenderer renderer;
  Resources resources(root);
  engine::LogCapture log;
  resources.PrefetchTextures(paths);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  const auto textures = resources.LoadTextures(paths, renderer);
  ASSERT_EQ(textures.size(), paths.size());
  EXPECT_EQ(textures[0], nullptr);
  EXPECT_EQ(textures[1], nullptr);
  EXPECT_EQ(textures[2], nullptr);
  EXPECT_TRUE(textures[3]);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlases/Missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot decode Atlases/Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "../Atlases/Hand"));
  // Three of the four paths fail with one line each; the good atlas adds none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u) << "each one once";
}

}  // namespace
