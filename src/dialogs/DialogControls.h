#pragma once

#include "DialogBuilder.h"

#include "platform/ResourceTemplates.h"

class QWidget;

namespace DialogBuilder {

// Field height of a combo box, in dialog units; the template's height is that
// of the field with its drop-down list.
inline constexpr int kComboFieldHeight = 14;

// The widget for one control of a template, placed in `parent` where the
// template puts it. Not yet wired to other controls (buddies).
QWidget* MakeControl(const Resources::DialogControl& control, const BaseUnits& units,
                     QWidget* parent);

} // namespace DialogBuilder
