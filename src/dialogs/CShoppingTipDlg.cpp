#include "CShoppingTipDlg.h"

#include "DialogBuilder.h"
#include "TipsBackground.h"

#include "outside/TipText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

constexpr uint32_t kTemplateId = 164;

} // namespace

CShoppingTipDlg::CShoppingTipDlg(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    m_built = DialogBuilder::Build(*this, kTemplateId);
    m_text = DialogBuilder::ControlAs<QPlainTextEdit>(*this, kTextId);
    m_built = m_built && m_text;
    if (!m_built) {
        return;
    }
    TipsBackground::Show(*this);
    m_text->setPlainText(TipText::ForDisplay(TipText::Compose(title, text)));
    // The text is shown from its start, nothing selected and no caret in
    // it: the focus rests on the button, as the paper cannot take it.
    m_text->moveCursor(QTextCursor::Start);
    m_text->ensureCursorVisible();
    if (auto* ok = DialogBuilder::ControlAs<QPushButton>(*this, DialogBuilder::kOkId)) {
        ok->setFocus();
    }
}

int CShoppingTipDlg::DoModal()
{
    return m_built ? exec() : -1;
}
