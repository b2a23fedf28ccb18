#pragma once

#include "graphics/CPicture.h"

class QDialog;

// Both shopping-tip dialogs stand on the tips paper, picture 168, which
// their disabled owner-drawn control 1049 shows stretched over itself.
namespace TipsBackground {

inline constexpr int kControlId = 1049;

// Has control 1049 of the dialog draw `picture`, loading picture 168 into
// it at the first drawing while it holds none.
void ShowPicture(QDialog& dialog, CPicture& picture);

// The same with a picture of the dialog's class, kept for the program's life.
template <class Dialog> void Show(Dialog& dialog)
{
    static CPicture paper;
    ShowPicture(dialog, paper);
}

} // namespace TipsBackground
