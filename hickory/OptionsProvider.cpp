/*
 * Reads and writes the game's options by key, through the base class, and keeps no copy here. Each
 * getter and setter pair shares one name constant, so a value is found again only while both use
 * the same key. The getters supply their own default for a key with no stored value: hint flags
 * start false, while the background sound and the first-cheese flag start true.
 */
#include "hickory/OptionsProvider.h"


namespace hickory {

bool OptionsProvider::Flag(std::string_view name, bool defaultValue) const {
  return GetValueOrDefaultAs<bool>(name, defaultValue);
}

bool OptionsProvider::KitchenDragHintShown() const { return Flag(KitchenDragHintShownName, false); }
void OptionsProvider::SetKitchenDragHintShown(bool value) { Save(KitchenDragHintShownName, value); }

bool OptionsProvider::KitchenHintShown() const { return Flag(KitchenHintShownName, false); }
void OptionsProvider::SetKitchenHintShown(bool value) { Save(KitchenHintShownName, value); }

bool OptionsProvider::PlayRoomHintShown() const { return Flag(PlayRoomHintShownName, false); }
void OptionsProvider::SetPlayRoomHintShown(bool value) { Save(PlayRoomHintShownName, value); }

bool OptionsProvider::SafeHintShown() const { return Flag(SafeHintShownName, false); }
void OptionsProvider::SetSafeHintShown(bool value) { Save(SafeHintShownName, value); }

bool OptionsProvider::HallHintShown() const { return Flag(HallHintShownName, false); }
void OptionsProvider::SetHallHintShown(bool value) { Save(HallHintShownName, value); }

bool OptionsProvider::DigitalClockHintShowed() const {
  return Flag(DigitalClockHintShowedName, false);
}
void OptionsProvider::SetDigitalClockHintShowed(bool value) {
  Save(DigitalClockHintShowedName, value);
}

// True by default, so the sound is on until a false has been saved.
bool OptionsProvider::PlayBackgroundSound() const { return Flag(PlayBackgroundSoundName, true); }
void OptionsProvider::SetPlayBackgroundSound(bool value) { Save(PlayBackgroundSoundName, value); }

bool OptionsProvider::ShowPantryButton() const { return Flag(ShowPantryButtonName, false); }
void OptionsProvider::SetShowPantryButton(bool value) { Save(ShowPantryButtonName, value); }

bool OptionsProvider::IsFirstCheese() const { return Flag(IsFirstCheeseName, true); }
void OptionsProvider::SetIsFirstCheese(bool value) { Save(IsFirstCheeseName, value); }

// Shelf 3 gives "Shelf3CheeseCount". The text is the storage key itself, so changing either part
// would leave counts saved earlier unread. The number is not checked: any int yields a key.
std::string OptionsProvider::GetShelfName(int shelf) {
  return std::string(ShelPrefixName) + std::to_string(shelf) + std::string(ShelSufixName);
}

// A shelf that was never written counts as 0.
int OptionsProvider::GetCheeseCountOnShelf(int shelf) const {
  return GetValueOrDefaultAs<std::int32_t>(GetShelfName(shelf), 0);
}

// A negative delta takes pieces away.
void OptionsProvider::ChangeCheeseCountOnShelf(int shelf, int deltaCheese) {
  // The store adds, so a second copy of the game changing the same shelf
  // loses nothing; the count stops at the ends of its range.
  AddToInt(GetShelfName(shelf), deltaCheese);
}

}  // namespace hickory
