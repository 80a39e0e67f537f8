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
    Add<C>(
        std::move(name), true,
        [member](C& component, std::optional<std::size_t> index, const std::any& value) {
          V holder{};
          if (!Convert(value, holder)) return Result::WrongType;
          std::vector<V>& list = component.*member;
          const std::size_t at = index.value_or(list.size());
          if (at >= list.size()) list.resize(at + 1);
          list[at] = std::move(holder);
          return Result::Set;
        },
        [member](C& component, const std::vector<bool>& positions, const std::any& value) {
          V holder{};
          if (!Convert(value, holder)) return Result::WrongType;
          std::vector<V>& list = component.*member;
          // A list too short for the marks is replaced, not grown: its old contents go.
          if (list.size() < positions.size()) list = std::vector<V>(positions.size());
          for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i]) list[i] = holder;
          }
          return Result::Set;
        });
  }

  // A fixed-size array field: it is filled in place, and an index outside it is refused.
  template <typename C, typename A>
    requires requires(A a) { a.size(); a[0]; }
  static void RegisterArray(std::string name, A C::*member) {
    using Value = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
    Add<C>(
        std::move(name), true,
        [member](C& component, std::optional<std::size_t> index, const std::any& value) {
          A& array = component.*member;
          if (!index || *index >= array.size()) return Result::BadIndex;
          Value holder{};
          if (!Convert(value, holder)) return Result::WrongType;
          array[*index] = std::move(holder);
          return Result::Set;
        },
        [member](C& component, const std::vector<bool>& positions, const std::any& value) {
          A& array = component.*member;
          // A fixed array cannot take more marks than it has places.
          if (array.size() < positions.size()) return Result::BadIndex;
          Value holder{};
          if (!Convert(value, holder)) return Result::WrongType;
          for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i]) array[i] = holder;
          }
          return Result::Set;
        });
  }

  // Sets `path` ("Name" or "Name[i]") on `component` from `value`; an empty
  // value sets the field's empty value.
  static Result Set(engine::Component& component, std::string_view path, const std::any& value);
  // Puts `value` at each marked index of the list or array field `name`: a
  // list shorter than the marks is first replaced by an empty one of their
  // length (its old contents go); otherwise it changes in place.
  static Result FillPositions(engine::Component& component, std::string_view name, const std::vector<bool>& positions,
                              const std::any& value);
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
    if (!value.has_value()) {
      out = T{};
      return true;
    }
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
  using Filler = std::function<Result(engine::Component&, const std::vector<bool>&, const std::any&)>;
  struct Entry {
    std::string name;
    bool indexed;
    std::function<bool(const engine::Component&)> accepts;
    Setter set;
    // Lists and arrays only.
    Filler fill;
  };

  template <typename C, typename F>
  static void Add(std::string name, bool indexed, F set) {
    Insert({std::move(name), indexed,
            [](const engine::Component& component) { return dynamic_cast<const C*>(&component) != nullptr; },
            [set](engine::Component& component, std::optional<std::size_t> index, const std::any& value) {
              return set(static_cast<C&>(component), index, value);
            },
            {}});
  }
  template <typename C, typename F, typename G>
  static void Add(std::string name, bool indexed, F set, G fill) {
    Insert({std::move(name), indexed,
            [](const engine::Component& component) { return dynamic_cast<const C*>(&component) != nullptr; },
            [set](engine::Component& component, std::optional<std::size_t> index, const std::any& value) {
              return set(static_cast<C&>(component), index, value);
            },
            [fill](engine::Component& component, const std::vector<bool>& positions, const std::any& value) {
              return fill(static_cast<C&>(component), positions, value);
            }});
  }

  static void Insert(Entry entry);
  static const Entry* Find(const engine::Component& component, std::string_view name);
  static bool AsNumber(const std::any& value, double& number);
  static std::vector<Entry>& Entries();
};

}  // namespace tovrin
