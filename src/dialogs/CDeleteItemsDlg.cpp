#include "CDeleteItemsDlg.h"

#include "DialogBuilder.h"

#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/MemorizedItems.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr uint32_t kTemplate = 158;
constexpr int kItemList = 1032;
constexpr int kDeleteButton = 1025;
// "%ld items will be deleted.  Are you sure?\n"
constexpr uint32_t kDeleteQuestion = 65044;

} // namespace

CDeleteItemsDlg::CDeleteItemsDlg(QWidget* parent) : QDialog(parent)
{
    DialogBuilder::Build(*this, kTemplate);
    m_list = DialogBuilder::ControlAs<QListWidget>(*this, kItemList);
    auto* remove = DialogBuilder::ControlAs<QPushButton>(*this, kDeleteButton);
    if (!m_list || !remove) {
        return;
    }
    // Every row has the font's height: the list need not measure tens of
    // thousands of names to lay them out.
    m_list->setUniformItemSizes(true);
    connect(remove, &QPushButton::clicked, this, &CDeleteItemsDlg::OnDeleteSelected);
    FillList();
}

void CDeleteItemsDlg::FillList()
{
    // In one go, with the names already in the list's sorted order.
    m_list->clear();
    m_list->addItems(MemorizedItems::Names());
}

void CDeleteItemsDlg::OnDeleteSelected()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const QString question = Resources::LoadString(kDeleteQuestion)
                                 .replace(QStringLiteral("%ld"), QString::number(selected.size()));
    if (ShowMessage(question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    QStringList names;
    names.reserve(selected.size());
    for (const QListWidgetItem* item : selected) {
        names << item->text();
    }
    MemorizedItems::Delete(names);
    // The list shows what the registry holds now, a name that could not be
    // deleted included.
    FillList();
}
