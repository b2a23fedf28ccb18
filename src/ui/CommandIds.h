#pragma once

#include <cstdint>

// The numbers of the menu and tool-button commands that have a handler.
namespace CommandIds {

// Not in the built-in menu: the frame adds it while tips are loaded.
inline constexpr uint32_t kShoppingTips = 103;
inline constexpr uint32_t kExit = 32775;
inline constexpr uint32_t kColors = 32776;
inline constexpr uint32_t kSavePreferences = 32777;
inline constexpr uint32_t kCheckout = 32778;
inline constexpr uint32_t kClearList = 32780;
inline constexpr uint32_t kAddItem = 32783;
inline constexpr uint32_t kPrevious = 32784;
inline constexpr uint32_t kNext = 32785;
inline constexpr uint32_t kSortItems = 32786;
inline constexpr uint32_t kFonts = 32787;
inline constexpr uint32_t kDeleteMemorizedItems = 32788;
inline constexpr uint32_t kChooseItems = 32789;
inline constexpr uint32_t kHelp = 32790;
inline constexpr uint32_t kLanguage = 32795;
inline constexpr uint32_t kUnitTypes = 32798;
inline constexpr uint32_t kCategories = 32799;
inline constexpr uint32_t kImport = 32800;
inline constexpr uint32_t kExport = 32801;
inline constexpr uint32_t kLocations = 32802;
inline constexpr uint32_t kDisplay = 32803;
inline constexpr uint32_t kHideShow = 32804;
inline constexpr uint32_t kTaxRate = 32805;
inline constexpr uint32_t kAbout = 57664;
// The framework's exit command: only its key is taken, and it quits as Exit does.
inline constexpr uint32_t kAppExit = 57665;
// Sent by the platform; the list takes them and does nothing.
inline constexpr uint32_t kIgnoredPrint = 57607;
inline constexpr uint32_t kIgnoredPlatform = 10102;

} // namespace CommandIds
