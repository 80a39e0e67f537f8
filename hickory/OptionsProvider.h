#pragma once

#include <string>
#include <string_view>

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "engine/KeyValueStore.h"

namespace hickory {

// The game's own options: which one-time hints were shown, the music switch,
// the pantry's flags and the number of cheese pieces on each pantry shelf.
// Shelf n (1 to 4) holds the cheese of kind n.
class OptionsProvider : public tovrin::OptionsProviderBase {
 public:
  static constexpr std::string_view KitchenDragHintShownName = "KitchenDragHintShown";
  static constexpr std::string_view KitchenHintShownName = "KitchenHintShown";
  static constexpr std::string_view PlayRoomHintShownName = "PlayRoomHintShown";
  static constexpr std::string_view SafeHintShownName = "SafeHintShown";
  static constexpr std::string_view HallHintShownName = "HallHintShown";
  static constexpr std::string_view DigitalClockHintShowedName = "DigitalClockHintShowed";
  static constexpr std::string_view PlayBackgroundSoundName = "PlayBackgroundSound";
  static constexpr std::string_view ShowPantryButtonName = "ShowPantryButton";
  static constexpr std::string_view IsFirstCheeseName = "IsFirstCheese";
  static constexpr std::string_view ShelPrefixName = "Shelf";
  static constexpr std::string_view ShelSufixName = "CheeseCount";

  explicit OptionsProvider(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
  ~OptionsProvider() override = default;

  bool KitchenDragHintShown() const;
  void SetKitchenDragHintShown(bool value);
  bool KitchenHintShown() const;
  void SetKitchenHintShown(bool value);
  bool PlayRoomHintShown() const;
  void SetPlayRoomHintShown(bool value);
  bool SafeHintShown() const;
  void SetSafeHintShown(bool value);
  bool HallHintShown() const;
  void SetHallHintShown(bool value);
  bool DigitalClockHintShowed() const;
  void SetDigitalClockHintShowed(bool value);
  bool PlayBackgroundSound() const;
  void SetPlayBackgroundSound(bool value);
  bool ShowPantryButton() const;
  void SetShowPantryButton(bool value);
  bool IsFirstCheese() const;
  void SetIsFirstCheese(bool value);

  // "Shelf" + shelf + "CheeseCount", the shelf in plain decimal digits.
  static std::string GetShelfName(int shelf);
  int GetCheeseCountOnShelf(int shelf) const;
  // The callers keep the count within the shelf's places; no bounds here.
  void ChangeCheeseCountOnShelf(int shelf, int deltaCheese);

 private:
  bool Flag(std::string_view name, bool defaultValue) const;
};

}  // namespace hickory
