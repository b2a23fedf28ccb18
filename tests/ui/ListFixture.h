/*
 * Holds what a page layout reads (items, preferences, category and choosing flag) and computes the
 * layout against an image in memory, without a window. A test sets these members first and then
 * calls Layout, because rows computed earlier don't follow later changes.
 */
#pragma once

#include "QtPrinters.h"

#include "core/CShopItemList.h"
#include "graphics/Tahoma.h"
#include "storage/CPreferences.h"
#include "ui/CListLayout.h"
#include "ui/ListFonts.h"

#include <QImage>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

// A list, its preferences and a layout of the page at the handheld's size.
class ListFixture : public ::testing::Test
{
protected:
    static constexpr int32_t kWidth = 240;
    static constexpr int32_t kHeight = 294;

    void SetUp() override
    {
        RegisterTahoma();
        // Fixes the default locale, so number formats don't depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    CShopItem& Add(const QString& name, float price = 1.0f, float quantity = 1.0f,
                   const QString& unit = {})
    {
        CShopItem item(name, price, quantity, &unit, false, false, false, false);
        // Returns the entry inside the list, not the local `item`, so a test can go on changing
        // it.
        return *m_items.AddTail(item);
    }

    CListSource Source() { return {m_items, m_preferences, m_category, m_choosing}; }

    void Layout(int32_t height = kHeight, int32_t width = kWidth)
    {
        m_layout.Compute(Source(), CListFonts::FromPreferences(m_preferences), m_art, &m_surface,
                         width, height);
    }

    // The client height whose ruled area holds exactly `rows` item rows.
    int32_t HeightForRows(int32_t rows)
    {
        // Computes the layout first so that the height fits the current preferences. This leaves
        // `m_layout` at the default size, so a test must call Layout again with the height it
        // gets.
        Layout();
        return m_layout.HeightForRows(rows);
    }

    int32_t FilledRows() const
    {
        int32_t filled = 0;
        for (const CListLayout::Row& row : m_layout.GetRows()) {
            filled += row.index >= 0 ? 1 : 0;
        }
        return filled;
    }

    // The entry of a row, nullptr for an empty one.
    CShopItem* ItemOf(const CListLayout::Row& row)
    {
        return row.index < 0 ? nullptr : ItemAtIndex(m_items, row.index);
    }

    CPreferences m_preferences;
    CShopItemList m_items;
    QString m_category = QStringLiteral("*");
    bool m_choosing = false;
    CListLayout::ArtSizes m_art{QSize(14, 19), QSize(20, 20), QSize(16, 11)};
    CListLayout m_layout;
    QImage m_surface{kWidth, kHeight, QImage::Format_RGB32};
};
