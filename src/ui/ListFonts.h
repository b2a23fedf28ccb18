#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

class CPreferences;

// The three fonts of the list page, made from the preferences for one rendering.
struct CListFonts
{
    QFont qty;
    QFont description;
    QFont header;

    static CListFonts FromPreferences(const CPreferences& preferences);
};

// A font of `face` at `tenths` of a point, sized in pixels as the handheld's
// 96-dpi screen sizes it; a size that gives no pixel keeps the default size.
QFont MakeListFont(const QString& face, int32_t tenths);

// The font of the program's menus: the face and size the page's items have
// by default, instead of the desktop's menu font.
QFont MenuFont();
