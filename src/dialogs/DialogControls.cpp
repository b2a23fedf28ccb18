/*
 * Turns one control of a dialog template into a Qt widget. MakeControl converts the template's
 * rectangle to pixels, MakeWidget picks the maker for the control's kind, and the result is then
 * placed, given its id and disabled if the template says so. Style words of the template steer the
 * makers; those that concern the entries are left on the widget as properties, for the code that
 * fills it. The parent owns each widget.
 */
#include "DialogControls.h"

#include "COwnerDrawButton.h"
#include "CUpDownArrows.h"

#include "platform/ResourceModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace DialogBuilder {
namespace {

using Resources::ControlClass;
using Resources::DialogControl;

// "right" wins if a template gives both "right" and "center"; with neither, the text is
// left-aligned. Wrapping is on at first, and FitLabel turns it off for short labels.
QWidget* MakeLabel(const DialogControl& control, QWidget* parent)
{
    auto* label = new QLabel(control.text, parent);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control.HasStyle(QStringLiteral("right"))) {
        horizontal = Qt::AlignRight;
    } else if (control.HasStyle(QStringLiteral("center"))) {
        horizontal = Qt::AlignHCenter;
    }
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// A one-line label that starts at its left edge keeps all of its text on that
// line: this desktop's fonts run a little wider than the handheld's.
void FitLabel(QLabel& label, const BaseUnits& units, QRect& pixels)
{
    // Widening a right-aligned or centred label would shift its text, so only left-aligned ones go
    // on. A label at least two text lines high is meant to wrap and keeps its width.
    if (!(label.alignment() & Qt::AlignLeft) || pixels.height() >= 2 * units.y) {
        return;
    }
    label.setWordWrap(false);
    // The mnemonic flag measures the text as drawn, with the "&" before a shortcut letter not
    // counted. The width only ever grows.
    const int textWidth = label.fontMetrics().size(Qt::TextShowMnemonic, label.text()).width();
    pixels.setWidth(std::max(pixels.width(), textWidth));
}

QWidget* MakeEdit(const DialogControl& control, QWidget* parent)
{
    if (control.HasStyle(QStringLiteral("multiline"))) {
        auto* edit = new QPlainTextEdit(control.text, parent);
        // Without this, Tab would type a tab character and the keyboard could not leave the field.
        edit->setTabChangesFocus(true);
        // Long lines wrap at the edge, as in the handheld's multi-line field.
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    }
    return new QLineEdit(control.text, parent);
}

QWidget* MakeComboBox(const DialogControl& control, const BaseUnits& units, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(control.HasStyle(QStringLiteral("dropdown")));
    // Otherwise Enter in an editable combo box would add the typed text to its list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Sorted lists are kept in order by the dialog that fills them.
    combo->setProperty("sorted", control.HasStyle(QStringLiteral("sort")));
    // The template's height covers field and list, so the field's share comes off first. A height
    // of 74 units leaves 60; with a vertical base unit of 16 pixels that is 120 pixels, and rows
    // of 16 pixels then give 7 visible entries. Both max calls keep the division and the count at
    // 1 or more, even for a template height no larger than the field.
    const int listHeight = units.ToPixelsY(control.rect.height() - kComboFieldHeight);
    const int rowHeight = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, listHeight / rowHeight));
    return combo;
}

QWidget* MakeListBox(const DialogControl& control, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(control.HasStyle(QStringLiteral("multiple"))
                               ? QAbstractItemView::MultiSelection
                               : QAbstractItemView::SingleSelection);
    list->setProperty("sorted", control.HasStyle(QStringLiteral("sort")));
    return list;
}

QWidget* MakeTree(const DialogControl& control, QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    // Entries get their check boxes and editable labels from the dialog that
    // fills the tree.
    tree->setProperty("checkBoxes", control.HasStyle(QStringLiteral("checkboxes")));
    const bool editLabels = control.HasStyle(QStringLiteral("editlabels"));
    tree->setProperty("editLabels", editLabels);
    // A click on a selected label starts its edit only once no second click
    // can follow, and a second one (a double click) calls it off: so a double
    // click starts it too.
    tree->setEditTriggers(editLabels ? QAbstractItemView::SelectedClicked |
                                           QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    return tree;
}

QWidget* MakeIcon(const DialogControl& control, const QRect& pixels, QWidget* parent)
{
    auto* label = new QLabel(parent);
    QPixmap icon;
    // The control's text is the icon's resource number; text that is not a number counts as 0. If
    // no picture can be loaded, the label stays empty but still takes its place in the dialog.
    icon.loadFromData(Resources::LoadResource(QStringLiteral("ICON"), control.text.toUInt()));
    if (!icon.isNull()) {
        // Scaling keeps the proportions, so the picture may fill only part of the rectangle; it
        // then sits at the top left.
        label->setPixmap(icon.scaled(pixels.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeWidget(const DialogControl& control, const BaseUnits& units, const QRect& pixels,
                    QWidget* parent)
{
    switch (control.kind) {
    case ControlClass::Label:
        return MakeLabel(control, parent);
    case ControlClass::Edit:
        return MakeEdit(control, parent);
    case ControlClass::Button:
        return new QPushButton(control.text, parent);
    case ControlClass::CheckBox:
        return new QCheckBox(control.text, parent);
    case ControlClass::RadioButton:
        return new QRadioButton(control.text, parent);
    case ControlClass::GroupBox: {
        auto* box = new QGroupBox(control.text, parent);
        // Like the handheld's group box it only frames the controls over it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case ControlClass::ComboBox:
        return MakeComboBox(control, units, parent);
    case ControlClass::ListBox:
        return MakeListBox(control, parent);
    case ControlClass::Tree:
        return MakeTree(control, parent);
    case ControlClass::UpDown:
        return new CUpDownArrows(parent);
    case ControlClass::OwnerDraw:
        return new COwnerDrawButton(control.text, parent);
    case ControlClass::Icon:
        return MakeIcon(control, pixels, parent);
    }
    // Reached by a kind without a case above: a plain widget holds the place, so the caller never
    // gets null.
    return new QWidget(parent);
}

} // namespace

QWidget* MakeControl(const DialogControl& control, const BaseUnits& units, QWidget* parent)
{
    QRect pixels = units.ToPixels(control.rect);
    // Only the closed field takes up room in the dialog. MakeComboBox still reads the full height
    // from control.rect, so this change does not shorten the list.
    if (control.kind == ControlClass::ComboBox) {
        pixels.setHeight(units.ToPixelsY(kComboFieldHeight));
    }
    QWidget* widget = MakeWidget(control, units, pixels, parent);
    // The cast relies on MakeLabel always returning a QLabel. Fitting may widen the rectangle, so
    // it has to come before setGeometry. Icons are QLabels too, but being of another kind they are
    // not fitted.
    if (control.kind == ControlClass::Label) {
        FitLabel(*static_cast<QLabel*>(widget), units, pixels);
    }
    widget->setGeometry(pixels);
    widget->setProperty("controlId", control.id);
    // Controls without an id would all share one name, so they get none and cannot be looked up by
    // it; the controlId property is set either way.
    if (control.id != Resources::kNoControlId) {
        widget->setObjectName(ControlName(control.id));
    }
    if (control.HasStyle(QStringLiteral("disabled"))) {
        widget->setEnabled(false);
    }
    return widget;
}

} // namespace DialogBuilder
