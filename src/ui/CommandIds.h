#pragma once

#include <cstdint>

// The numbers of the menu and tool-button commands that have a handler.
namespace CommandIds {

inline constexpr uint32_t kExit = 32775;
inline constexpr uint32_t kColors = 32776;
inline constexpr uint32_t kSavePreferences = 32777;
inline constexpr uint32_t kPrevious = 32784;
inline constexpr uint32_t kNext = 32785;
inline constexpr uint32_t kFonts = 32787;
inline constexpr uint32_t kHelp = 32790;
inline constexpr uint32_t kLanguage = 32795;
inline constexpr uint32_t kImport = 32800;
inline constexpr uint32_t kExport = 32801;
inline constexpr uint32_t kAbout = 57664;

} // namespace CommandIds
