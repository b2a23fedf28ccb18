/*
 * Ties each flag button to its picture and language number through one table, whose index also
 * selects the picture kept between runs of the dialog. Drawing a button loads its picture on
 * demand; clicking it calls the language switch and closes the dialog with the outcome as result.
 */
#include "CLanguageDlg.h"

#include "COwnerDrawButton.h"
#include "DialogBuilder.h"

#include "graphics/CPicture.h"
#include "platform/ResourceModule.h"

#include <QPainter>

#include <array>
#include <utility>

namespace {

struct FlagButton
{
    int buttonId;
    uint32_t pictureId;
    uint32_t languageNumber;
};

constexpr std::array<FlagButton, 4> kFlagButtons{{
    {1039, 162, 9},  // English
    {1042, 164, 9},  // USA
    {1040, 163, 12}, // French
    {1041, 165, 12}, // Canadian
}};

// One picture per button for the program's whole life.
std::array<CPicture, kFlagButtons.size()>& FlagPictures()
{
    static std::array<CPicture, kFlagButtons.size()> pictures;
    return pictures;
}

void DrawFlag(size_t index, QPainter& painter, const QRect& rect)
{
    CPicture& flag = FlagPictures()[index];
    // Loaded only while it holds no picture, from the module current then.
    if (flag.GetWidth() == 0) {
        flag.LoadFromResource(*painter.device(), kFlagButtons[index].pictureId,
                              QStringLiteral("IMAGE"), Resources::CurrentModule());
    }
    flag.Draw(painter, rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

CLanguageDlg::CLanguageDlg(LanguageSwitch switchLanguage, QWidget* parent)
    : QDialog(parent), m_switchLanguage(std::move(switchLanguage))
{
    m_built = DialogBuilder::Build(*this, kTemplateId);
    for (size_t i = 0; i < kFlagButtons.size(); ++i) {
        auto* button = DialogBuilder::ControlAs<COwnerDrawButton>(*this, kFlagButtons[i].buttonId);
        if (!button) {
            // A template without this button still gives a working dialog with the others.
            continue;
        }
        // The index is captured by value because the painter runs long after the loop has ended.
        button->SetPainter(
            [i](QPainter& painter, const QRect& rect) { DrawFlag(i, painter, rect); });
        const uint32_t language = kFlagButtons[i].languageNumber;
        // A tap on a flag of the current language also closes the dialog, with Rejected.
        connect(button, &QPushButton::clicked, this,
                [this, language] { done(m_switchLanguage(language) ? Accepted : Rejected); });
    }
}

int CLanguageDlg::Run()
{
    return m_built ? exec() : QDialog::Rejected;
}
