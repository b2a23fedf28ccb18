/*
 * Fills a settings list and reads back the number of the selected entry, which travels in the
 * item's Qt::UserRole data.
 */
#include "SettingsList.h"

#include "SortedLists.h"

#include "platform/ResourceModule.h"

#include <QListWidget>

void AddSetting(QListWidget& list, const CSettingEntry& setting, bool sorted)
{
    const QString text = Resources::LoadString(setting.textId);
    auto* entry = new QListWidgetItem(text);
    entry->setData(Qt::UserRole, setting.data);
    if (!sorted) {
        list.addItem(entry);
        return;
    }
    int at = 0;
    // Stops at the first entry that sorts after the text, so equal texts keep the order they were
    // added in. The entries already there must be sorted.
    while (at < list.count() && !SortsBefore(text, list.item(at)->text())) {
        ++at;
    }
    list.insertItem(at, entry);
}

std::optional<int32_t> SelectedSetting(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.front()->data(Qt::UserRole).toInt();
}
