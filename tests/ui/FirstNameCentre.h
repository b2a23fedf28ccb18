#pragma once

#include "core/CShopItemList.h"
#include "graphics/Tahoma.h"
#include "platform/RegistryStore.h"
#include "storage/CPreferences.h"
#include "ui/CListRenderer.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QString>

// The centre of the first row's name on the page of a program's first start
// on the primary screen, laid out as the program lays it out: where a click
// taps the first item of a list. Rows stand where they do on a page of any
// height, so the window's height serves for the page's.
inline QPoint FirstNameCentre(const QString& name)
{
    const QSize page =
        FirstStartGeometry(QGuiApplication::primaryScreen()->availableGeometry()).size();
    RegisterTahoma();
    CShopItemList items;
    const QString unit;
    // One time, so that laying it out leaves the catalogue as the test made it.
    items.AddTail(CShopItem(name, 1.0f, 1.0f, &unit, false, false, false, true));
    const CPreferences preferences;
    const QString all = QStringLiteral("*");
    QImage image(page, QImage::Format_RGB32);
    CListLayout layout;
    CListRenderer::Render(image, layout, {items, preferences, all, false}, page.width(),
                          page.height(), {});
    const CRect& cell = items.begin()->GetDescriptionRect();
    // What the preferences and the item wrote is committed, so that the
    // program does not wait for this process's open write.
    RegistryStore::Shutdown();
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}
