/*
 * Gives the dialog's background control a painter that draws a picture and loads it on first use.
 */
#include "TipsBackground.h"

#include "COwnerDrawButton.h"
#include "DialogBuilder.h"

#include "platform/ResourceModule.h"

#include <QPainter>

namespace {

constexpr uint32_t kPaperPicture = 168;

} // namespace

namespace TipsBackground {

void ShowPicture(QDialog& dialog, CPicture& picture)
{
    auto* background = DialogBuilder::ControlAs<COwnerDrawButton>(dialog, kControlId);
    if (!background) {
        return;
    }
    // The picture is captured by reference, so it must outlive the control's use of this painter.
    background->SetPainter([&picture](QPainter& painter, const QRect& rect) {
        // A width of 0 means nothing is loaded yet. Loading waits until now because it needs the
        // device being painted on.
        if (picture.GetWidth() == 0) {
            picture.LoadFromResource(*painter.device(), kPaperPicture, QStringLiteral("IMAGE"),
                                     Resources::CurrentModule());
        }
        picture.Draw(painter, rect.x(), rect.y(), rect.width(), rect.height());
    });
}

} // namespace TipsBackground
