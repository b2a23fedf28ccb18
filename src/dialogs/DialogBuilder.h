#pragma once

#include "platform/ResourceTemplates.h"

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

// Builds dialogs from the dialog templates of the current resource module.
// Positions and sizes in the templates are dialog units, turned into pixels
// from the base units of the dialog font as the handheld does: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height. Every control with an id is found by it afterwards.
namespace DialogBuilder {

// The ids of the standard buttons added below the template's controls.
inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;

struct BaseUnits
{
    int x = 0;
    int y = 0;

    // Dialog units to pixels, rounded to the nearest pixel.
    QRect ToPixels(const QRect& dialogUnits) const;
    int ToPixelsX(int dialogUnits) const;
    int ToPixelsY(int dialogUnits) const;
};

BaseUnits BaseUnitsOf(const QFont& font);

// The face dialogs are drawn in (Tahoma at `pointSize` points on the handheld's
// 96-dpi screen), whatever face the template names.
QFont DialogFont(int pointSize);

// Gives `dialog` the template's caption, font, controls and standard buttons;
// false, leaving the dialog as it was, when the current module has no such
// template.
bool Build(QDialog& dialog, uint32_t templateId);
void Build(QDialog& dialog, const Resources::DialogTemplate& dialogTemplate);

// The widget of control `id` of a built dialog; null when it has none.
QWidget* Control(const QWidget& dialog, int id);

template <class Widget> Widget* ControlAs(const QWidget& dialog, int id)
{
    return qobject_cast<Widget*>(Control(dialog, id));
}

// The object name of control `id` ("ctl1010").
QString ControlName(int id);

} // namespace DialogBuilder
