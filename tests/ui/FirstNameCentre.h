#pragma once

#include "core/CShopItemList.h"
#include "graphics/Tahoma.h"
#include "platform/RegistryStore.h"
#include "storage/CPreferences.h"
#include "ui/CListRenderer.h"

#include <QImage>
#include <QPoint>
#include <QString>

// The centre of the first row's name on the handheld-sized page, laid out as
// the program lays it out: where a click taps the first item of a list.
inline QPoint FirstNameCentre(const QString& name)
{
    RegisterTahoma();
    CShopItemList items;
    const QString unit;
    items.AddTail(CShopItem(name, 1.0f, 1.0f, &unit, false, false, false, false));
    const CPreferences preferences;
    const QString all = QStringLiteral("*");
    QImage image(240, 294, QImage::Format_RGB32);
    CListLayout layout;
    CListRenderer::Render(image, layout, {items, preferences, all, false}, 240, 294, {});
    const CRect& cell = items.begin()->GetDescriptionRect();
    // What the preferences and the item wrote is committed, so that the
    // program does not wait for this process's open write.
    RegistryStore::Shutdown();
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}
