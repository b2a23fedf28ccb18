#include "CCategoryTree.h"

#include "platform/ResourceModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

// "<New Category>"
constexpr uint32_t kNewCategoryText = 65040;
// The tree's images are 15 by 15 pixels, as on the handheld.
constexpr int kImageSize = 15;
// Set on an entry whose label the user typed.
constexpr int kTypedRole = Qt::UserRole;

// Label edits that report to the tree helper instead of writing the model:
// the helper sets the label itself, or removes the entry.
class LabelDelegate final : public QStyledItemDelegate
{
public:
    explicit LabelDelegate(QTreeWidget& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    std::function<void(const QModelIndex&, QWidget*)> onStarted;
    std::function<void(const QString&)> onConfirmed;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        onStarted(index, editor);
        return editor;
    }

    // Tab and Shift+Tab end the edit and go on to the dialog's neighbouring
    // control, as from the tree itself, rather than edit the neighbouring
    // entry's label, which the next keys would then overwrite.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!editor || event->type() != QEvent::KeyPress) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        QKeyEvent fromTree(QEvent::KeyPress, key->key(), key->modifiers());
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        QCoreApplication::sendEvent(&m_tree, &fromTree);
        return true;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& /*index*/) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            onConfirmed(line->text());
        }
    }

private:
    QTreeWidget& m_tree;
};

class EditLabelEvent final : public QEvent
{
public:
    explicit EditLabelEvent(const QModelIndex& entry)
        : QEvent(QEvent::Type(CCategoryTree::kEditLabelMessage)), entry(entry)
    {
    }

    // Gone when the entry was removed before the message arrived.
    QPersistentModelIndex entry;
};

// "+label+" or "+label(": the second form is a category with its location.
bool Names(const QString& categories, const QString& label)
{
    return categories.contains(u'+' + label + u'+') || categories.contains(u'+' + label + u'(');
}

} // namespace

CCategoryTree::CCategoryTree(QTreeWidget& tree, QObject* parent) : QObject(parent), m_tree(tree)
{
    m_tree.setIconSize(QSize(kImageSize, kImageSize));
    auto* delegate = new LabelDelegate(m_tree);
    delegate->onStarted = [this](const QModelIndex& index, QWidget* editor) {
        OnEditStarted(m_tree.itemFromIndex(index), editor);
    };
    delegate->onConfirmed = [this](const QString& text) { m_editedText = text; };
    m_tree.setItemDelegate(delegate);
    // After the tree's own handling of the end, which lets the editor go.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &CCategoryTree::OnEditEnded);
    connect(&m_tree, &QTreeWidget::currentItemChanged, this, &CCategoryTree::OnCurrentChanged);
}

QTreeWidgetItem* CCategoryTree::AddEntry(const QString& label, int at)
{
    auto* entry = new QTreeWidgetItem(QStringList{label});
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                    Qt::ItemIsEditable);
    entry->setCheckState(0, Qt::Unchecked);
    m_tree.insertTopLevelItem(at, entry);
    return entry;
}

void CCategoryTree::Fill(const CCategoryNameList& categoryList, const QString& categories)
{
    for (const CCategoryName& category : categoryList) {
        QTreeWidgetItem* entry = AddEntry(category.GetName(), m_tree.topLevelItemCount());
        if (Names(categories, category.GetName())) {
            entry->setCheckState(0, Qt::Checked);
        }
        if (!m_tree.currentItem()) {
            m_tree.setCurrentItem(entry);
        }
    }
    m_newCategory = AddEntry(Resources::LoadString(kNewCategoryText), 0);
    if (!m_tree.currentItem()) {
        m_tree.setCurrentItem(m_newCategory);
    }
}

void CCategoryTree::RefreshTicks(const QString& categories)
{
    for (int at = 1; at < m_tree.topLevelItemCount(); ++at) {
        QTreeWidgetItem* entry = m_tree.topLevelItem(at);
        entry->setCheckState(0, Names(categories, entry->text(0)) ? Qt::Checked : Qt::Unchecked);
    }
}

void CCategoryTree::InsertNewCategoryEntry()
{
    m_newCategory = AddEntry(Resources::LoadString(kNewCategoryText), 0);
    m_selectingQuietly = true;
    m_tree.setCurrentItem(m_newCategory);
    m_selectingQuietly = false;
}

void CCategoryTree::OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // The tree's first selection, while the dialog opens, starts no edit: what
    // the user types first goes to the name field.
    if (!current || current != m_newCategory || m_selectingQuietly || !previous) {
        return;
    }
    QCoreApplication::postEvent(this, new EditLabelEvent(m_tree.indexFromItem(current)));
}

bool CCategoryTree::event(QEvent* event)
{
    if (event->type() != QEvent::Type(kEditLabelMessage)) {
        return QObject::event(event);
    }
    const QPersistentModelIndex& index = static_cast<EditLabelEvent*>(event)->entry;
    if (QTreeWidgetItem* entry = index.isValid() ? m_tree.itemFromIndex(index) : nullptr) {
        m_tree.setFocus();
        m_tree.editItem(entry);
    }
    return true;
}

void CCategoryTree::OnEditStarted(QTreeWidgetItem* entry, QWidget* editor)
{
    m_editing = true;
    m_edited = entry;
    m_editor = editor;
    m_editedText.reset();
    editor->installEventFilter(this);
}

bool CCategoryTree::eventFilter(QObject* watched, QEvent* event)
{
    // Enter ends the edit and nothing else: the tree's delegate, which sees
    // the key first, has ended it; the dialog is not confirmed by it.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CCategoryTree::FinishEdit()
{
    if (!m_editing) {
        return;
    }
    if (QWidget* editor = m_editor) {
        QAbstractItemDelegate* delegate = m_tree.itemDelegate();
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Ended by now, unless the editor went without a word.
    OnEditEnded();
}

void CCategoryTree::OnEditEnded()
{
    if (!m_editing) {
        return;
    }
    m_editing = false;
    m_editor.clear();
    QTreeWidgetItem* entry = std::exchange(m_edited, nullptr);
    const std::optional<QString> text = std::exchange(m_editedText, std::nullopt);
    if (!entry || !text) {
        return;
    }
    if (entry == m_newCategory) {
        if (!text->isEmpty()) {
            TakeTypedLabel(*entry, *text);
            entry->setCheckState(0, Qt::Checked);
            InsertNewCategoryEntry();
        }
    } else if (text->isEmpty()) {
        delete entry;
    } else {
        TakeTypedLabel(*entry, *text);
    }
}

void CCategoryTree::TakeTypedLabel(QTreeWidgetItem& entry, const QString& text)
{
    entry.setText(0, text);
    entry.setData(0, kTypedRole, true);
}

QString CCategoryTree::TypedLabel() const
{
    for (int at = 1; at < m_tree.topLevelItemCount(); ++at) {
        const QTreeWidgetItem* entry = m_tree.topLevelItem(at);
        if (entry->data(0, kTypedRole).toBool()) {
            return entry->text(0);
        }
    }
    return QString();
}

void CCategoryTree::Collect(CCategoryNameList& categoryList, QString& categories) const
{
    categoryList.RemoveAll();
    categories.clear();
    for (int at = 1; at < m_tree.topLevelItemCount(); ++at) {
        const QTreeWidgetItem* entry = m_tree.topLevelItem(at);
        const CCategoryName category(entry->text(0));
        // A label of blanks or removed characters alone names no category.
        if (category.GetName().isEmpty()) {
            continue;
        }
        categoryList.AddTail(category);
        if (entry->checkState(0) == Qt::Checked) {
            if (categories.isEmpty()) {
                categories = QStringLiteral("+");
            }
            categories += entry->text(0) + u'+';
        }
    }
}
