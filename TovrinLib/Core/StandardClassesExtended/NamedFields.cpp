/*
 * Keeps one table of settable fields for the whole program and routes a value to a component's
 * field by name. Set splits the path, finds the first entry that has the name and accepts the
 * component, and leaves conversion and storing to that entry's typed setter. FillPositions does
 * the same with a plain name and the entry's filler. A field must be registered before it is used,
 * or the answer is NoSuchField.
 */
#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"

#include <charconv>
#include <cstdint>

namespace tovrin {

namespace {

struct Path {
  std::string_view name;
  std::optional<std::size_t> index;
  bool valid = true;
};

// "Name" or "Name[12]".
Path Parse(std::string_view path) {
  const std::size_t open = path.find('[');
  if (open == std::string_view::npos) return {path, std::nullopt, !path.empty()};
  Path parsed{path.substr(0, open), std::nullopt, false};
  // A closing bracket at the end also means the path has at least open + 2 characters, so the
  // length below cannot wrap around. For "Items[2]", open is 5 and the size 8, which leaves one
  // digit.
  if (path.back() != ']' || open == 0) return parsed;
  const std::string_view digits = path.substr(open + 1, path.size() - open - 2);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The digits must be used up completely: "Items[]", "Items[-1]", "Items[2x]" and a number too
  // big for size_t all stay invalid.
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return parsed;
  parsed.index = index;
  parsed.valid = true;
  return parsed;
}

}  // namespace

std::vector<NamedFields::Entry>& NamedFields::Entries() {
  // Built on the first call, so registrations made during static initialization find a ready
  // table.
  static std::vector<Entry> entries;
  return entries;
}

void NamedFields::Insert(Entry entry) {
  // A later registration of the same name for the same type replaces the
  // earlier one, so registering twice is harmless.
  for (Entry& existing : Entries()) {
    if (existing.name == entry.name && existing.indexed == entry.indexed &&
        existing.accepts.target_type() == entry.accepts.target_type()) {
      existing = std::move(entry);
      return;
    }
  }
  Entries().push_back(std::move(entry));
}

// Derived components are accepted too, and the earliest matching entry wins. The pointer leads
// into the table and is good only until the table next changes.
const NamedFields::Entry* NamedFields::Find(const engine::Component& component, std::string_view name) {
  for (const Entry& entry : Entries()) {
    if (entry.name == name && entry.accepts(component)) return &entry;
  }
  return nullptr;
}

NamedFields::Result NamedFields::Set(engine::Component& component, std::string_view path, const std::any& value) {
  const Path parsed = Parse(path);
  if (!parsed.valid) return Result::BadIndex;
  const Entry* entry = Find(component, parsed.name);
  if (!entry) return Result::NoSuchField;
  // A missing index is passed on: a list then appends, while an array answers BadIndex.
  if (parsed.index && !entry->indexed) return Result::BadIndex;
  return entry->set(component, parsed.index, value);
}

NamedFields::Result NamedFields::FillPositions(engine::Component& component, std::string_view name,
                                              const std::vector<bool>& positions, const std::any& value) {
  const Entry* entry = Find(component, name);
  if (!entry) return Result::NoSuchField;
  if (!entry->fill) return Result::BadIndex;
  return entry->fill(component, positions, value);
}

bool NamedFields::Has(const engine::Component& component, std::string_view path) {
  // Parse keeps the name even when the index is malformed, so "Items[x]" can be found here
  // although Set refuses it.
  return Find(component, Parse(path).name) != nullptr;
}

std::string NamedFields::Describe(Result result, const engine::Component& component, std::string_view path) {
  const std::string field = "field '" + std::string(path) + "' of " + component.Describe();
  switch (result) {
    case Result::Set: return field + " set";
    case Result::NoSuchField: return "no settable " + field;
    case Result::WrongType: return "value of the wrong type for " + field;
    case Result::BadIndex: return "bad index for " + field;
  }
  return field;
}

void NamedFields::ClearForTests() { Entries().clear(); }

// any_cast matches exact types only, so a held type not tried here, such as bool, is not taken as
// a number.
bool NamedFields::AsNumber(const std::any& value, double& number) {
  if (const auto* v = std::any_cast<int>(&value)) return number = *v, true;
  if (const auto* v = std::any_cast<std::int64_t>(&value)) return number = static_cast<double>(*v), true;
  if (const auto* v = std::any_cast<std::uint32_t>(&value)) return number = *v, true;
  if (const auto* v = std::any_cast<std::uint16_t>(&value)) return number = *v, true;
  if (const auto* v = std::any_cast<float>(&value)) return number = *v, true;
  if (const auto* v = std::any_cast<double>(&value)) return number = *v, true;
  return false;
}

}  // namespace tovrin
