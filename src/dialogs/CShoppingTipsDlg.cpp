/*
 * Fills a list with the lines made from the tips and closes with OK as soon as a line that yields
 * a title is selected. DoModal returns -1 if the constructor could not set up the template or its
 * list.
 */
#include "CShoppingTipsDlg.h"

#include "DialogBuilder.h"
#include "TipsBackground.h"

#include "outside/TipText.h"

#include <QListWidget>

namespace {

constexpr uint32_t kTemplateId = 166;

} // namespace

CShoppingTipsDlg::CShoppingTipsDlg(const QMap<QString, QString>* tips, QWidget* parent)
    : QDialog(parent)
{
    m_built = DialogBuilder::Build(*this, kTemplateId);
    m_list = DialogBuilder::ControlAs<QListWidget>(*this, kListId);
    m_built = m_built && m_list;
    if (!m_built) {
        return;
    }
    TipsBackground::Show(*this);
    if (tips) {
        m_list->addItems(TipText::ListLines(*tips));
    }
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &CShoppingTipsDlg::OnSelectionChanged);
}

int CShoppingTipsDlg::DoModal()
{
    return m_built ? exec() : -1;
}

void CShoppingTipsDlg::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    const QString title =
        selected.isEmpty() ? QString() : TipText::TitleOfLine(selected[0]->text());
    // A line that yields no title leaves the dialog open. The title is stored before accept, so it
    // is there once DoModal returns.
    if (!title.isEmpty()) {
        m_chosenTitle = title;
        accept();
    }
}
