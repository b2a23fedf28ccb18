/*
 * Shows one stored list in a tree and changes it name by name. Each operation makes a short-lived
 * CNamedList from m_listName, applies the change there and then refills the tree from it, so the
 * tree holds no state of its own. SetListName has to come before exec, which refuses to open
 * without a name. AddTypedName serves both the Add button and accept.
 */
#include "CModifyDlg.h"

#include "DialogBuilder.h"
#include "SortedTree.h"

#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/CNamedList.h"
#include "storage/StringIds.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr uint32_t kTemplate = 161;
constexpr int kNameField = 1041;
constexpr int kAddButton = 1042;
constexpr int kNameTree = 1030;
constexpr int kDeleteButton = 1025;

// Each list's editor is captioned by the list, as its menu entry names it.
struct ListCaption
{
    const QString& listName;
    uint32_t stringId;
};
const ListCaption kCaptions[] = {
    {CNamedList::kCategories, 64130},
    {CNamedList::kUnits, 64131},
    {CNamedList::kLocations, 64132},
};

} // namespace

CModifyDlg::CModifyDlg(QWidget* parent) : QDialog(parent)
{
    DialogBuilder::Build(*this, kTemplate);
    m_name = DialogBuilder::ControlAs<QLineEdit>(*this, kNameField);
    m_add = DialogBuilder::ControlAs<QPushButton>(*this, kAddButton);
    m_tree = DialogBuilder::ControlAs<QTreeWidget>(*this, kNameTree);
    auto* remove = DialogBuilder::ControlAs<QPushButton>(*this, kDeleteButton);
    // With a control missing, nothing is connected, so no button can reach a null pointer; exec
    // tests the tree itself and accept the name field.
    if (!m_name || !m_add || !m_tree || !remove) {
        return;
    }
    // The signal also fires when AddTypedName clears the field, which disables Add again until
    // something is typed.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, [this] { AddTypedName(); });
    connect(remove, &QPushButton::clicked, this, &CModifyDlg::DeleteSelected);
}

void CModifyDlg::SetListName(const QString& listName)
{
    m_listName = listName;
    for (const ListCaption& caption : kCaptions) {
        if (caption.listName == listName) {
            setWindowTitle(Resources::LoadString(caption.stringId));
        }
    }
}

int CModifyDlg::exec()
{
    if (m_listName.isEmpty() || !m_tree) {
        ShowMessage(Resources::LoadString(StringIds::kUnableToLoadValues));
        return Rejected;
    }
    FillTree();
    return QDialog::exec();
}

void CModifyDlg::FillTree()
{
    SortedTree::Fill(*m_tree, CNamedList(m_listName).Names());
}

bool CModifyDlg::AddTypedName()
{
    CNamedList list(m_listName);
    const QString name = m_name->text();
    // The name is checked before Add, and a refused one stays selected so that typing replaces it.
    const CNamedList::Refusal refusal = list.Check(name);
    if (refusal != CNamedList::Refusal::None) {
        ShowMessage(CNamedList::RefusalText(refusal));
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    list.Add(name);
    FillTree();
    m_name->clear();
    m_name->setFocus();
    return true;
}

void CModifyDlg::DeleteSelected()
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // The name is passed by its text, not its position, so the tree's order need not match the
    // list's.
    CNamedList(m_listName).Remove(selected.first()->text(0));
    FillTree();
}

void CModifyDlg::accept()
{
    // An empty field closes the dialog at once; a refused name keeps it open for correction.
    if (m_name && !m_name->text().isEmpty() && !AddTypedName()) {
        return;
    }
    QDialog::accept();
}
