/*
 * Checks which loader the factory makes for a load type, and that decoded pictures live in a cache
 * shared by the bytes loaders until the last of them is destroyed.
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderFactory.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderStreamingAssets.h"
#include "engine/Log.h"
#include "tests/TovrinLib/ResourcesHelpers/ResourcesLoaderFixture.h"

namespace {

using tovrin::ResourcesLoaderFactory;

class ResourcesLoaderFactoryTest : public loader_tests::ResourcesLoaderFixture {};

TEST_F(ResourcesLoaderFactoryTest, MakesTheLoaderTheLoadTypeNames) {
  engine::LogCapture log;
  EXPECT_TRUE(dynamic_cast<tovrin::ResourcesLoaderBytes*>(ResourcesLoaderFactory::Create(1, scene).get()));
  EXPECT_TRUE(dynamic_cast<tovrin::ResourcesLoaderStreamingAssets*>(ResourcesLoaderFactory::Create(2, scene).get()));
  // Every number tried here besides 1 and 2, zero and a negative one included, falls back to the
  // default loader.
  for (const int other : {0, 3, -1, 99}) {
    EXPECT_TRUE(dynamic_cast<tovrin::ResourcesLoaderDefault*>(ResourcesLoaderFactory::Create(other, scene).get()))
        << other;
  }
}

TEST_F(ResourcesLoaderFactoryTest, TheLastBytesLoaderTakesTheDecodedPicturesWithIt) {
  WritePicture("Atlases/Page.png", 8, 8);
  std::weak_ptr<engine::Texture> texture;
  {
    tovrin::ResourcesLoaderBytes first(scene);
    {
      tovrin::ResourcesLoaderBytes second(scene);
      const auto loaded = second.Load<engine::Texture>("Atlases/Page");
      // The cut makes the cache hold the picture itself. A picture that was loaded but not cut
      // would expire as soon as "loaded" goes out of scope.
      second.ExtractSprites("Atlases/Page", loaded);
      texture = loaded;
    }
    // The second loader is gone without an Unload, so its user still counts, and the first loader
    // keeps the cache alive.
    EXPECT_EQ(tovrin::ResourcesLoaderBytes::UserCount("Atlases/Page"), 1) << "shared by every loader";
  }
  EXPECT_TRUE(texture.expired());
}

}  // namespace
