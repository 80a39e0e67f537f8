#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace tovrin {

// Fields of components that scene data may set by name: a localized value, a
// bound picture. C++ has no reflection, so each component type lists the
// fields it offers, typed, once; a name may carry an index ("Items[2]") for a
// list or array field. Values arrive as std::any and are converted to the
// field's type where that is lossless in meaning (numbers among themselves);
// anything else is refused, and the caller logs it.
class NamedFields {
 public:
  enum class Result { Set, NoSuchField, WrongType, BadIndex };

  // A plain field: `Register<Label>("Text", &Label::SetText)` or a data member
  // `Register<Toggle>("Group", &Toggle::Group)`.
  template <typename C, typename V>
  static void Register(std::string name, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    Add<C>(std::move(name), false, [setter](C& component, std::optional<std::size_t>, const std::any& value) {
      Value holder{};
      if (!Convert(value, holder)) return Result::WrongType;
      (component.*setter)(std::move(holder));
      return Result::Set;
    });
  }
  template <typename C, typename V>
    requires(!std::is_function_v<V>)
  static void Register(std::string name, V C::*member) {
    Add<C>(std::move(name), false, [member](C& component, std::optional<std::size_t>, const std::any& value) {
      V holder{};
      if (!Convert(value, holder)) return Result::WrongType;
      component.*member = std::move(holder);
      return Result::Set;
    });
  }

  // A list field (std::vector): an index past the end grows the list with
  // empty values; without an index the value is appended.
  template <typename C, typename V>
  static void RegisterList(std::string name, std::vector<V> C::*member) {
    Add<C>(std::move(name), true, [member](C& component, std::optional<std::size_t> index, const std::any& value) {
      V holder{};
      if (!Convert(value, holder)) return Result::WrongType;
      std::vector<V>& list = component.*member;
      const std::size_t at = index.value_or(list.size());
      if (at >= list.size()) list.resize(at + 1);
      list[at] = std::move(holder);
      return Result::Set;
    });
  }

  // A fixed-size array field: it is filled in place, and an index outside it is refused.
  template <typename C, typename A>
    requires requires(A a) { a.size(); a[0]; }
  static void RegisterArray(std::string name, A C::*member) {
    Add<C>(std::move(name), true, [member](C& component, std::optional<std::size_t> index, const std::any& value) {
      A& array = component.*member;
      if (!index || *index >= array.size()) return Result::BadIndex;
      std::remove_cvref_t<decltype(array[0])> holder{};
      if (!Convert(value, holder)) return Result::WrongType;
      array[*index] = std::move(holder);
      return Result::Set;
    });
  }

  // Sets `path` ("Name" or "Name[i]") on `component` from `value`.
  static Result Set(engine::Component& component, std::string_view path, const std::any& value);
  // Whether the component offers a field of that name (indexes ignored).
  static bool Has(const engine::Component& component, std::string_view path);
  // A line for the log about a result other than Set.
  static std::string Describe(Result result, const engine::Component& component, std::string_view path);

  // For tests: forgets every registration.
  static void ClearForTests();

  // Converts a dynamically typed value to T: the same type, or a number to
  // another number type (ints, floats, enums by their underlying value).
  template <typename T>
  static bool Convert(const std::any& value, T& out) {
    if (const T* same = std::any_cast<T>(&value)) {
      out = *same;
      return true;
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      double number = 0.0;
      if (!AsNumber(value, number)) return false;
      out = static_cast<T>(number);
      return true;
    } else {
      return false;
    }
  }

 private:
  using Setter = std::function<Result(engine::Component&, std::optional<std::size_t>, const std::any&)>;
  struct Entry {
    std::string name;
    bool indexed;
    std::function<bool(const engine::Component&)> accepts;
    Setter set;
  };

  template <typename C, typename F>
  static void Add(std::string name, bool indexed, F set) {
    Insert({std::move(name), indexed,
            [](const engine::Component& component) { return dynamic_cast<const C*>(&component) != nullptr; },
            [set](engine::Component& component, std::optional<std::size_t> index, const std::any& value) {
              return set(static_cast<C&>(component), index, value);
            }});
  }

  static void Insert(Entry entry);
  static const Entry* Find(const engine::Component& component, std::string_view name);
  static bool AsNumber(const std::any& value, double& number);
  static std::vector<Entry>& Entries();
};

}  // namespace tovrin
