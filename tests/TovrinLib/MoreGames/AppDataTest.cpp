/*
 * Tests the catalog queries of AppData: ids, languages and lists of apps, answered for a store
 * build. The catalog is global state, filled from the demo's JSON before each fixture test and
 * cleared after it. Queries without a build argument use the current app's BuildName, so a test
 * sets that first and asks afterwards. BuildsRelation ties the full and free builds of a store
 * together, which lets a query made in one build find the id of the other. What a query leaves out
 * shows in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/MoreGames/AppData.h"
#include "engine/Log.h"
#include "tests/TovrinLib/MoreGames/CatalogFixture.h"

namespace {

using catalog_test::CatalogFixture;
using tovrin::AppBuildData;
using tovrin::AppData;
using tovrin::BuildsRelation;

// Joins name, id and icon into one string per app, so a single vector comparison checks the fields
// and the order together.
std::vector<std::string> Names(const std::vector<AppBuildData>& apps) {
  std::vector<std::string> names;
  for (const AppBuildData& app : apps) names.push_back(app.Name + "|" + app.Id + "|" + app.Icon);
  return names;
}

TEST_F(CatalogFixture, RelationsAreEnteredUnderTheirFullAndFreeNames) {
  // The at() calls below throw on an absent key, so a missing relation ends the test here instead.
  ASSERT_TRUE(BuildsRelation::AllBuilds.contains("googlePlayFull"));
  EXPECT_EQ(BuildsRelation::AllBuilds.at("googlePlayFree").Full, "googlePlayFull");
  EXPECT_EQ(BuildsRelation::AllBuilds.at("googlePlayFull").Free, "googlePlayFree");
  EXPECT_EQ(BuildsRelation::AllBuilds.at("amazonFull").StoreName, "amazon");
  // A relation with only a free build.
  EXPECT_TRUE(BuildsRelation::AllBuilds.contains("amazonUnderground"));
  EXPECT_TRUE(BuildsRelation::AllBuilds.at("amazonUnderground").Full.empty());
  // The missing full name of amazonUnderground must not become a key of its own.
  EXPECT_FALSE(BuildsRelation::AllBuilds.contains(""));
}

TEST_F(CatalogFixture, IdQueriesFollowTheBuildAndItsRedirect) {
  // The any-id prefers the free one: abacus gives com.tovrin.abacus.free even in the full build.
  // The full id is found from the free build too, as for stars in amazonFree. An app or store that
  // is not found gives empty strings.
  const struct {
    const char* build;
    const char* app;
    std::string full, free, any;
  } cases[] = {
      {"googlePlayFull", "abacus", "com.tovrin.abacus", "com.tovrin.abacus.free", "com.tovrin.abacus.free"},
      // The free build redirects: every id query gives the redirect.
      {"googlePlayFree", "shapes", "com.tovrin.shapes", "com.tovrin.shapes.lite", "com.tovrin.shapes.lite"},
      // Only full in this store: the any-id falls back to it.
      {"amazonFree", "stars", "com.tovrin.stars.amazon", "", "com.tovrin.stars.amazon"},
      // Only a free build in the relation: no full id.
      {"amazonUnderground", "hickory", "", "com.tovrin.hickory.u", "com.tovrin.hickory.u"},
      {"nookFull", "abacus", "", "", ""},
      {"googlePlayFull", "nobody", "", "", ""},
  };
  for (const auto& c : cases) {
    app->BuildName = c.build;
    EXPECT_EQ(AppData::GetFullVersionId(c.app), c.full) << c.build << " " << c.app;
    EXPECT_EQ(AppData::GetFreeVersionId(c.app), c.free) << c.build << " " << c.app;
    EXPECT_EQ(AppData::GetAnyVersionId(c.app), c.any) << c.build << " " << c.app;
  }
  app->BuildName = "googlePlayFree";
  EXPECT_EQ(AppData::GetIdOrRedirectId("shapes", "googlePlayFree"), "com.tovrin.shapes.lite");
  // Skips the redirect and gives the build's own id, unlike the call above.
  EXPECT_EQ(AppData::GetIdByShortName("shapes"), "com.tovrin.shapes.free");
  // Without a name the queries answer for the current app, whose ShortName is "hickory".
  EXPECT_EQ(AppData::GetId(), "com.tovrin.hickory.free");
  EXPECT_EQ(AppData::GetFullVersionId(), "com.tovrin.hickory");
  EXPECT_EQ(AppData::GetIdOrRedirectId("shapes", ""), "");
}

TEST_F(CatalogFixture, BuildLookupsWarnWhatIsMissing) {
  engine::LogCapture log;
  EXPECT_EQ(AppData::GetAppBuildData("abacus", "googlePlayFree")->Id, "com.tovrin.abacus.free");
  // The app exists but the build does not, so the warning names the build; an unknown app gets a
  // different warning.
  EXPECT_FALSE(AppData::GetAppBuildData("abacus", "nookFull"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not find build nookFull"));
  EXPECT_FALSE(AppData::GetAppBuildData("nobody", "googlePlayFull"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not find app in AppData."));

  // Languages are looked up by store id, not by short name. An unknown id gives an empty result,
  // which is why this one is dereferenced only where it is expected.
  EXPECT_EQ(*AppData::GetLanguages("com.tovrin.colours.free", "googlePlayFree"),
            (std::vector<std::string>{"en", "de", "fr"}));
  EXPECT_FALSE(AppData::GetLanguages("com.unknown", "googlePlayFree"));
}

TEST_F(CatalogFixture, ListsTakeTheStoresOwnListOrTheDefaultsAndSkipWhatIsNotThere) {
  // The store build lists no related apps: the defaults' list is used.
  EXPECT_EQ(Names(AppData::GetRelatedApps()),
            (std::vector<std::string>{"Abacus Friends|com.tovrin.abacus.free|abacus",
                                      "Shape Sorter|com.tovrin.shapes.lite|shapes",
                                      "Counting Stars|com.tovrin.stars|stars"}));
  EXPECT_EQ(Names(AppData::GetOtherApps()), (std::vector<std::string>{"Colour Garden|com.tovrin.colours.free|colours",
                                                                      "Little Notes|com.tovrin.notes|notes"}));

  // The desktop build has a list of its own, with an app the catalog lacks.
  engine::LogCapture log;
  app->BuildName = "desktop";
  // The unknown app "missing" is logged and left out, while the others keep their order. In this
  // build the ids are the short names.
  EXPECT_EQ(Names(AppData::GetRelatedApps()),
            (std::vector<std::string>{"Abacus Friends|abacus|abacus", "Shape Sorter|shapes|shapes",
                                      "Counting Stars|stars|stars"}));
  EXPECT_TRUE(log.Contains("Can not find app: missing"));

  // Not published in this store: skipped with the warning.
  log.Clear();
  app->BuildName = "amazonFull";
  EXPECT_EQ(Names(AppData::GetRelatedApps()),
            (std::vector<std::string>{"Abacus Friends|com.tovrin.abacus.amazon|abacus",
                                      "Counting Stars|com.tovrin.stars.amazon|stars"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Incorrect app data: icon=shapes id= name= Maybe"));

  log.Clear();
  app->BuildName = "nookFull";
  EXPECT_TRUE(AppData::GetRelatedApps().empty());
  EXPECT_TRUE(log.Contains("Can not find store: nookFull"));

  log.Clear();
  // The member pointer tells GetApps which of an app's lists to read. An empty store and an
  // unknown application both give an empty list, each with its own error.
  EXPECT_TRUE(AppData::GetApps("hickory", "", &AppBuildData::RelatedApps).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Insert correct store name for Application."));
  EXPECT_TRUE(AppData::GetApps("nobody", "desktop", &AppBuildData::RelatedApps).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Can not find application:'nobody' Insert correct shortName for Application."));
}

TEST_F(CatalogFixture, ABadCatalogLeavesItEmptyWithoutAThrow) {
  // The second row has a sound first relation, a and b, and fails at the second, which uses b
  // again. The first must not stay behind.
  const struct {
    const char* name;
    const char* json;
  } cases[] = {
      {"a build key twice", R"({"apps":[{"shortName":"a","default":{},"desktop":{},"desktop":{"id":"x"}}]})"},
      {"a build in two relations", R"({"buldsRelations":[{"full":"a","free":"b"},{"full":"b"}],"apps":[]})"},
      {"full and free alike", R"({"buldsRelations":[{"full":"a","free":"a"}],"apps":[]})"},
      {"not JSON", "{\"apps\": ["},
      {"not an object", "[1,2]"},
  };
  for (const auto& c : cases) {
    // A capture for each row keeps the count to the one error that row may log.
    engine::LogCapture log;
    EXPECT_FALSE(AppData::ReadAddsData(c.json)) << c.name;
    // SetUp has loaded a good catalog, so this also shows that the old content is dropped when a
    // read fails.
    EXPECT_TRUE(AppData::AllAppsData.empty()) << c.name;
    EXPECT_TRUE(BuildsRelation::AllBuilds.empty()) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.name;
  }
}

TEST_F(CatalogFixture, MembersOfTheWrongTypeReadAsAbsent) {
  // Wrong types do not fail the read. Of the relations just the third gives names, f and g, hence
  // two entries. Of the apps the 5 is skipped, the id 3 reads as empty, and the related apps keep
  // "b" but not 4 or null.
  ASSERT_TRUE(AppData::ReadAddsData(
      R"({"buldsRelations":[{"full":7},"x",{"full":"f","free":"g"}],
          "apps":[5,{"shortName":"a","default":{"id":3,"name":"A","relatedApps":["b",4,null]},"f":{"id":"a.f"}}]})"));
  ASSERT_EQ(AppData::AllAppsData.size(), 1u);
  EXPECT_EQ(AppData::AllAppsData[0].DefaultData.Id, "");
  EXPECT_EQ(AppData::AllAppsData[0].DefaultData.RelatedApps, (std::vector<std::string>{"b"}));
  EXPECT_EQ(BuildsRelation::AllBuilds.size(), 2u);
}

// Stands outside the fixture so that no catalog is read beforehand. Clear drops what another test
// may have left.
TEST(AppDataWithoutCatalogTest, AMissingCatalogIsLookedForAgainAtEveryUse) {
  tovrin::AppData::Clear();
  engine::LogCapture log;
  EXPECT_TRUE(AppData::GetAllApps().empty());
  EXPECT_TRUE(AppData::GetAllApps().empty());
  // One error per call: a failed search is not remembered, so a catalog that turns up later can
  // still be found.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not find AppsDataJson:AppsData"));
}

}  // namespace

namespace {

TEST_F(CatalogFixture, TheShippedCatalogDescribesThisGameAloneOnTheDesktop) {
  // Replaces the demo's catalog that SetUp has read. The path starts at the source directory, so
  // the test does not depend on where it is run.
  ASSERT_TRUE(AppData::ReadAddsData(catalog_test::ReadFile(std::string(HICKORY_SOURCE_DIR) + "/assets/AppsData.json")));
  app->BuildName = "desktop";
  ASSERT_EQ(AppData::AllAppsData.size(), 1u);
  EXPECT_EQ(AppData::AllAppsData[0].DefaultData.Name, "Hickory");
  EXPECT_TRUE(AppData::GetRelatedApps().empty());
  EXPECT_TRUE(AppData::GetOtherApps().empty());
  EXPECT_EQ(AppData::GetId(), "");
}

}  // namespace
