/*
 * Turns a dialog template into live Qt widgets. Build sets the caption and font, derives the base
 * units from that font, creates the controls inside a fixed-size area, wires those that refer to
 * each other and puts the standard buttons in a row below. The object name made by ControlName
 * links these steps: widgets get it when they are made and Control searches for it later, so
 * buddies can be resolved only after the controls exist.
 */
#include "DialogBuilder.h"

#include "CUpDownArrows.h"
#include "DialogControls.h"

#include "graphics/FontCell.h"
#include "graphics/Tahoma.h"
#include "platform/ResourceModule.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <vector>

namespace DialogBuilder {
namespace {

using Resources::ControlClass;
using Resources::DialogTemplate;

// String-table texts of the standard buttons.
constexpr uint32_t kOkText = 64000;
constexpr uint32_t kCancelText = 64001;
// Gap around the row of standard buttons, in dialog units.
constexpr int kButtonRowMargin = 4;

// value × numerator ÷ denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    // Widened to 64 bits so that the product cannot overflow. Half the denominator is added to the
    // magnitude before the division truncates: 5 × 6 ÷ 4 gives (30 + 2) / 4 = 8, and -5 gives -8.
    // The denominator must be positive.
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

// Texts, frames and pictures are passed over when a label looks for the control its mnemonic
// should reach.
bool TakesFocus(ControlClass kind)
{
    return kind != ControlClass::Label && kind != ControlClass::GroupBox &&
           kind != ControlClass::Icon;
}

// A label's mnemonic moves to the next control that takes the focus; up-down
// arrows attach to their buddy field.
void WireControls(const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets,
                  const QWidget& area)
{
    // `widgets` runs parallel to the template's controls, so one index serves both, and the kind
    // at that index tells which class the casts below may assume.
    const auto& controls = dialogTemplate.controls;
    for (size_t at = 0; at < controls.size(); ++at) {
        if (controls[at].kind == ControlClass::Label && controls[at].text.contains('&')) {
            // The search goes forward only and stops at the first match; a label with no such
            // control after it gets no buddy.
            for (size_t next = at + 1; next < controls.size(); ++next) {
                if (TakesFocus(controls[next].kind)) {
                    static_cast<QLabel*>(widgets[at])->setBuddy(widgets[next]);
                    break;
                }
            }
        }
        const std::optional<int> buddy = controls[at].StyleNumber(QStringLiteral("buddy"));
        if (controls[at].kind == ControlClass::UpDown && buddy) {
            // The buddy is looked up by id, not by position, so it may stand before or after the
            // arrows in the template.
            static_cast<CUpDownArrows*>(widgets[at])
                ->SetBuddy(Control(area, *buddy),
                           controls[at].HasStyle(QStringLiteral("arrowkeys")));
        }
    }
}

void AddButtonRow(QDialog& dialog, const DialogTemplate& dialogTemplate, const BaseUnits& units,
                  QVBoxLayout& layout)
{
    // Without either button the layout holds just the control area, with no empty margin below it.
    if (!dialogTemplate.okButton && !dialogTemplate.cancelButton) {
        return;
    }
    auto* box = new QDialogButtonBox(&dialog);
    if (dialogTemplate.okButton) {
        QPushButton* ok =
            box->addButton(Resources::LoadString(kOkText), QDialogButtonBox::AcceptRole);
        // Named like the template's controls, so that Control finds the standard buttons by kOkId
        // and kCancelId.
        ok->setObjectName(ControlName(kOkId));
        ok->setDefault(true);
    }
    if (dialogTemplate.cancelButton) {
        box->addButton(Resources::LoadString(kCancelText), QDialogButtonBox::RejectRole)
            ->setObjectName(ControlName(kCancelId));
    }
    // The roles given above decide which signal a click raises. accept and reject are virtual, so
    // a dialog class that overrides them receives the clicks.
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    const int marginX = units.ToPixelsX(kButtonRowMargin);
    const int marginY = units.ToPixelsY(kButtonRowMargin);
    row->setContentsMargins(marginX, 0, marginX, marginY);
    row->addWidget(box);
    layout.addLayout(row);
}

} // namespace

// Position and size are rounded separately, so an edge can land a pixel off. With x = 5, a left of
// 2 and a width of 2 give 3 + 3 = 6, while 4 units at once give 5.
QRect BaseUnits::ToPixels(const QRect& dialogUnits) const
{
    return QRect(ToPixelsX(dialogUnits.x()), ToPixelsY(dialogUnits.y()),
                 ToPixelsX(dialogUnits.width()), ToPixelsY(dialogUnits.height()));
}

int BaseUnits::ToPixelsX(int dialogUnits) const
{
    return MulDiv(dialogUnits, x, 4);
}

int BaseUnits::ToPixelsY(int dialogUnits) const
{
    // With y = 13, 14 units give (182 + 4) / 8 = 23 pixels.
    return MulDiv(dialogUnits, y, 8);
}

BaseUnits BaseUnitsOf(const QFont& font)
{
    // The average width of the 52 letters, rounded, as the handheld measures it.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 and then halving with 1 added rounds the average over 52 letters: an advance
    // of 290 gives 11, then (11 + 1) / 2 = 6.
    return BaseUnits{(letters / 26 + 1) / 2, CFontCell::Of(font).Height()};
}

QFont DialogFont(int pointSize)
{
    RegisterTahoma();
    QFont font(QStringLiteral("Tahoma"));
    // Set in pixels, so the result does not depend on the desktop's own resolution: 8 points give
    // (768 + 36) / 72 = 11 pixels.
    font.setPixelSize(MulDiv(pointSize, 96, 72));
    return font;
}

bool Build(QDialog& dialog, uint32_t templateId)
{
    const std::optional<DialogTemplate> dialogTemplate = Resources::LoadDialogTemplate(templateId);
    if (!dialogTemplate) {
        return false;
    }
    Build(dialog, *dialogTemplate);
    return true;
}

void Build(QDialog& dialog, const DialogTemplate& dialogTemplate)
{
    dialog.setWindowTitle(dialogTemplate.caption);
    dialog.setFont(DialogFont(dialogTemplate.fontSize));
    // Must follow setFont, because the units are measured on the font the dialog now has.
    const BaseUnits units = BaseUnitsOf(dialog.font());

    // The controls sit at absolute positions, so they get a child widget of fixed size; the layout
    // below only stacks this area and the button row.
    auto* area = new QWidget(&dialog);
    area->setObjectName(QStringLiteral("templateArea"));
    area->setFixedSize(units.ToPixelsX(dialogTemplate.size.width()),
                       units.ToPixelsY(dialogTemplate.size.height()));
    std::vector<QWidget*> widgets;
    for (const Resources::DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(control, units, area);
        // As on the handheld, earlier controls lie over later ones.
        widget->lower();
        widgets.push_back(widget);
    }
    WireControls(dialogTemplate, widgets, *area);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the dialog at the size of its contents, so the user cannot resize it away from the
    // fixed area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(area);
    AddButtonRow(dialog, dialogTemplate, units, *layout);
}

// The search covers all descendants, so it works on the whole dialog as well as on the template
// area alone.
QWidget* Control(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(ControlName(id));
}

QString ControlName(int id)
{
    return QStringLiteral("ctl%1").arg(id);
}

} // namespace DialogBuilder
