#pragma once

#include <cstdint>
#include <optional>

class QListWidget;

// An entry of the settings list of the Colors and Fonts dialogs: its text
// from the string table and the number it carries as its data.
struct CSettingEntry
{
    int32_t data;
    uint32_t textId;
};

// Adds the entry at the end of `list`, or where its text sorts when `sorted`
// (letter case ignored).
void AddSetting(QListWidget& list, const CSettingEntry& setting, bool sorted);

// The data of the selected entry; nothing when no entry is selected.
std::optional<int32_t> SelectedSetting(const QListWidget& list);
