/*
 * Checks what happens when the player leaves the game: the helper offers another app in a pop-up
 * or, with nothing to offer, lets the game quit. The fixture supplies the catalog, a loader with
 * chosen pictures and a recorded Android activity that reports installed apps; a test adjusts
 * these and calls PreparePromotion on page a. The outcome is read from the page's last pop-up, the
 * picture loaded, the calls recorded, the log line "quit" and the remembered answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/NativePlugins/AndroidNativePlugin.h"
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "TovrinLib/Core/Promotions/PromotionsHelper.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/TovrinLib/MoreGames/CatalogFixture.h"
#include "tests/TovrinLib/Popup/PopUpKindsFixture.h"
#include "tests/support/RecordingAndroidActivity.h"

namespace {

using hickory::testing::RecordingAndroidActivity;

// Pictures of the names given, and nothing else.
class PictureLoader : public tovrin::ResourcesLoaderBase {
 public:
  PictureLoader(engine::Scene& scene, std::set<std::string> pictures)
      : ResourcesLoaderBase(scene), _pictures(std::move(pictures)) {}
  std::vector<engine::Sprite> ExtractSprites(std::string_view, const std::shared_ptr<engine::Texture>&) override {
    return {};
  }
  void SetNavigationController(tovrin::NavigationControllerBase*) override {}

  std::string lastPicture;

 protected:
  // A picture outside the chosen set loads as null, and lastPicture keeps the last one that did
  // load, which tells which app was offered.
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override {
    if (kind != AssetKind::Texture || !_pictures.contains(std::string(path))) return nullptr;
    lastPicture = path;
    return std::make_shared<popup_test::SizedTexture>(640, 480);
  }
  void UnloadAsset(const std::shared_ptr<void>&, AssetKind) override {}

 private:
  std::set<std::string> _pictures;
};

class TestOptions : public tovrin::OptionsProviderBase {
 public:
  explicit TestOptions(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
};

// The first page alone, the demo catalog for the Google Play free build, and
// a phone whose installed apps the test chooses.
class PromotionsHelperTest : public popup_test::PopUpKindsFixture {
 protected:
  void SetUp() override {
    PopUpKindsFixture::SetUp();
    tovrin::PopUpBase::AnimateOpenClose = false;
    config->ShortName = "hickory";
    config->BuildName = "googlePlayFree";
    config->ShowPromotion = true;
    // Listed in the order they are tried, with "nobody" first so that it has to be passed over.
    config->Promos = {"nobody", "abacus", "shapes"};
    ASSERT_TRUE(tovrin::AppData::ReadAddsData(catalog_test::FixtureCatalog()));
    tovrin::EntryPointBase::Options = &options;
    tovrin::EntryPointBase::ResourcesLoader = &loader;
    // The lambda reads installed when a plugin is made, so a test sets it before calling
    // PreparePromotion; calls belongs to the fixture and outlives the activity.
    tovrin::NativePluginFactory::MakePlugin = [this] {
      auto activity = std::make_unique<RecordingAndroidActivity>();
      activity->calls = &calls;
      activity->ints = installed;
      return std::make_unique<tovrin::AndroidNativePlugin>(std::move(activity));
    };
    Start(a);
    Settle();
    Frames(70);
  }
  void TearDown() override {
    // The factory captured this fixture, so it must not stay behind after it.
    tovrin::NativePluginFactory::MakePlugin = nullptr;
    tovrin::AppData::Clear();
    tovrin::PopUpBase::AnimateOpenClose = true;
    PopUpKindsFixture::TearDown();
  }

  static bool Quitted(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.Lines()) {
      if (line.text == "quit") return true;
    }
    return false;
  }

  // Null stands for no pop-up as well as for a last pop-up of another kind.
  tovrin::ImagePopUpBase* Offered() {
    return a.PopUps.empty() ? nullptr : dynamic_cast<tovrin::ImagePopUpBase*>(a.PopUps.back().Get());
  }

  std::vector<std::string> calls;
  // Keys are plugin calls, with or without arguments: the full text answers for the abacus pair
  // alone, the bare name for both apps.
  std::map<std::string, std::int32_t, std::less<>> installed;
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  TestOptions options{*store};
  PictureLoader loader{scene, {"Promotion/abacus", "Promotion/shapes"}};
};

TEST_F(PromotionsHelperTest, TheFirstAppNeitherInstalledNorAnsweredIsOffered) {
  // Steps of one device: what is installed changes, answers are remembered.
  const struct {
    const char* name;
    std::map<std::string, std::int32_t, std::less<>> installed;
    const char* answer;  // marked as answered before this step
    std::string offered;  // empty: back quits at once
  } steps[] = {
      {"nothing installed", {}, nullptr, "Promotion/abacus"},
      {"the first's free edition installed",
       {{"getNumberOfInstalledApps([com.tovrin.abacus.free,com.tovrin.abacus])", 1}}, nullptr, "Promotion/shapes"},
      {"all installed", {{"getNumberOfInstalledApps", 1}}, nullptr, ""},
      {"the first answered before", {}, "abacus", "Promotion/shapes"},
      {"all answered", {}, "shapes", ""},
  };
  for (const auto& step : steps) {
    installed = step.installed;
    // Answers pile up in the one store: by the last step abacus and shapes are both marked, so
    // nothing is left to offer.
    if (step.answer) options.MarkPromoAsShown(step.answer);
    // Cleared so that a step with no offer compares against an empty name, not the picture of the
    // step before.
    loader.lastPicture.clear();
    engine::LogCapture log;
    tovrin::PromotionsHelper().PreparePromotion(a);
    EXPECT_EQ(Offered() != nullptr, !step.offered.empty()) << step.name;
    EXPECT_EQ(loader.lastPicture, step.offered) << step.name;
    EXPECT_EQ(Quitted(log), step.offered.empty()) << step.name;
    // "nobody" has no id in this store: it is never asked about.
    for (const std::string& call : calls) EXPECT_EQ(call.find("nobody"), std::string::npos) << step.name;
    if (Offered()) {
      // Back closes the offer without answering it: shapes is closed this way in the second step
      // and offered again in the fourth.
      PressBack();
      Frames(3);
      ASSERT_EQ(Offered(), nullptr);
    }
    calls.clear();
  }
}

TEST_F(PromotionsHelperTest, WithoutAPictureABuildInTheCatalogOrTheSwitchBackGoesOn) {
  const struct {
    const char* name;
    const char* build;
    bool showPromotion;
    std::vector<std::string> promos;
  } cases[] = {
      {"no picture", "googlePlayFree", true, {"stars"}},
      {"a build the catalog lacks", "nookFull", true, {"abacus"}},
      {"switched off", "googlePlayFree", false, {"abacus"}},
  };
  // The loader has no picture for "stars"; in the other two cases abacus has one, so the build or
  // the switch alone must stop the offer.
  for (const auto& c : cases) {
    config->BuildName = c.build;
    config->ShowPromotion = c.showPromotion;
    config->Promos = c.promos;
    engine::LogCapture log;
    tovrin::PromotionsHelper().PreparePromotion(a);
    EXPECT_EQ(Offered(), nullptr) << c.name;
    EXPECT_TRUE(Quitted(log)) << c.name;
  }
}

TEST_F(PromotionsHelperTest, EveryAnswerEndsTheGameAndOnlyLaterLeavesItUnmarked) {
  tovrin::PromotionsHelper().PreparePromotion(a);
  tovrin::ImagePopUpBase* popUp = Offered();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->MarginPercent, 5);

  {
    engine::LogCapture log;
    // Later comes first because the Cancel press below leaves a lasting mark. Each press has its
    // own log capture, so an earlier quit is not counted again.
    popUp->LaterButton->GetComponent<tovrin::UIButtonSimpleBase>()->HandleUsersAction();
    EXPECT_TRUE(Quitted(log));
    EXPECT_FALSE(options.IsPromoShown("abacus"));
  }
  {
    engine::LogCapture log;
    popUp->CancelButton->GetComponent<tovrin::UIButtonSimpleBase>()->HandleUsersAction();
    EXPECT_TRUE(Quitted(log));
    EXPECT_TRUE(options.IsPromoShown("abacus"));
    // The key joins "Promotion", the app's name and "Value".
    EXPECT_TRUE(store->HasKey("PromotionabacusValue"));
  }
  // Yes is held by a grown-up: the store page of the free edition, and the
  // end of the game once the player comes back.
  engine::LogCapture log;
  auto* yes = popUp->YesButton->GetComponent<tovrin::UIButtonLockableBase>();
  ASSERT_TRUE(yes && yes->UseChildLock && yes->ShowBanner);
  yes->HandleUsersAction();
  EXPECT_EQ(calls.back(), "openAppInGooglePlay(com.tovrin.abacus.free)");
  // The quit waits in ReturnFromStoreAction, which the test calls itself to stand for the return
  // from the store.
  EXPECT_FALSE(Quitted(log));
  ASSERT_TRUE(config->ReturnFromStoreAction);
  config->ReturnFromStoreAction();
  EXPECT_TRUE(Quitted(log));
}

TEST_F(PromotionsHelperTest, TheLiteBuildsRedirectIsTheIdTheStoreOpens) {
  // With abacus off the list, shapes is the first app to offer.
  config->Promos = {"shapes"};
  tovrin::PromotionsHelper().PreparePromotion(a);
  ASSERT_NE(Offered(), nullptr);
  Offered()->YesButton->GetComponent<tovrin::UIButtonLockableBase>()->HandleUsersAction();
  EXPECT_EQ(calls.back(), "openAppInGooglePlay(com.tovrin.shapes.lite)");
}

}  // namespace
