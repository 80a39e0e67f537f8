/*
 * Sets component fields by a textual path and checks both the returned Result and the field
 * itself. The fixture registers fields for the base type Sign, then works on a BigSign that
 * inherits them and on an Other that has none. Registration has to come before a Set, because a
 * path is resolved against what was registered for the component's type or its base. Values travel
 * as std::any and are converted between number types but not between text and numbers.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "engine/Scene.h"

namespace {

using tovrin::NamedFields;
using Result = tovrin::NamedFields::Result;

class Sign : public engine::Component {
 public:
  std::string text;
  int size = 0;
  std::vector<std::string> lines;
  std::array<float, 3> marks{};
  void SetText(std::string value) { text = std::move(value); }
};

class BigSign : public Sign {};

class Other : public engine::Component {};

class NamedFieldsTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("sign");
  BigSign& sign = object.AddComponent<BigSign>();
  Other& other = object.AddComponent<Other>();

  // Registration goes through static calls, so it is repeated before each test. This also puts
  // "Text" back on the setter after the test that points it straight at the field.
  void SetUp() override {
    NamedFields::Register<Sign>("Text", &Sign::SetText);
    NamedFields::Register<Sign>("Size", &Sign::size);
    NamedFields::RegisterList<Sign>("Lines", &Sign::lines);
    NamedFields::RegisterArray<Sign>("Marks", &Sign::marks);
  }
};

TEST_F(NamedFieldsTest, FieldsOfABaseTypeAreSetOnDerivedComponentsWithNumbersConverted) {
  EXPECT_EQ(NamedFields::Set(sign, "Text", std::string("hello")), Result::Set);
  EXPECT_EQ(sign.text, "hello");
  EXPECT_EQ(NamedFields::Set(sign, "Size", 7.9f), Result::Set);
  EXPECT_EQ(sign.size, 7) << "a float becomes the field's int";
  EXPECT_EQ(NamedFields::Set(sign, "Size", 12), Result::Set);
  EXPECT_EQ(sign.size, 12);
}

TEST_F(NamedFieldsTest, WhatCannotBeSetIsRefusedAndChangesNothing) {
  struct Case {
    engine::Component* component;
    std::string path;
    std::any value;
    Result expected;
  };
  // An index on a plain field, an unparsable or unclosed index, one past the array's end and an
  // empty path all give BadIndex. "Marks" needs an index because a fixed array cannot append,
  // while a bare "Lines" can.
  const std::vector<Case> cases = {
      {&sign, "Text", 5, Result::WrongType},
      {&sign, "Size", std::string("5"), Result::WrongType},
      {&sign, "Colour", 1, Result::NoSuchField},
      {&other, "Text", std::string("x"), Result::NoSuchField},
      {&sign, "Text[0]", std::string("x"), Result::BadIndex},
      {&sign, "Lines[x]", std::string("x"), Result::BadIndex},
      {&sign, "Lines[", std::string("x"), Result::BadIndex},
      {&sign, "Marks[3]", 1.0f, Result::BadIndex},
      {&sign, "Marks", 1.0f, Result::BadIndex},
      {&sign, "", 1, Result::BadIndex},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamedFields::Set(*c.component, c.path, c.value), c.expected) << c.path;
  }
  EXPECT_EQ(sign.text, "");
  EXPECT_EQ(sign.size, 0);
  EXPECT_TRUE(sign.lines.empty());
  EXPECT_NE(NamedFields::Describe(Result::WrongType, sign, "Text").find("'Text'"), std::string::npos);
}

TEST_F(NamedFieldsTest, ListsGrowToTheIndexAndArraysFillInPlace) {
  sign.lines = {"a", "b"};
  // Two elements are present, so index 3 first fills index 2 with an empty string.
  EXPECT_EQ(NamedFields::Set(sign, "Lines[3]", std::string("d")), Result::Set);
  EXPECT_EQ(sign.lines, (std::vector<std::string>{"a", "b", "", "d"}));
  EXPECT_EQ(NamedFields::Set(sign, "Lines", std::string("e")), Result::Set);
  EXPECT_EQ(sign.lines.back(), "e") << "without an index the value is appended";

  // The double 0.5 converts to float exactly, which lets the arrays be compared with ==.
  EXPECT_EQ(NamedFields::Set(sign, "Marks[1]", 0.5), Result::Set);
  EXPECT_EQ(sign.marks, (std::array<float, 3>{0.0f, 0.5f, 0.0f}));
}

TEST_F(NamedFieldsTest, RegisteringAgainReplacesTheFieldInsteadOfAddingOne) {
  NamedFields::Register<Sign>("Text", &Sign::text);
  EXPECT_EQ(NamedFields::Set(sign, "Text", std::string("direct")), Result::Set);
  EXPECT_EQ(sign.text, "direct");
  // Has looks at the registered name, not the current length: the list is empty here, yet index 9
  // is accepted.
  EXPECT_TRUE(NamedFields::Has(sign, "Lines[9]"));
  EXPECT_FALSE(NamedFields::Has(other, "Lines"));
}

}  // namespace
