#pragma once

#include "core/CCategoryName.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The categories tree of the List Item dialog: one entry with a check box per
// category, below the "<New Category>" entry, which is never a category.
// Renaming the New Category entry creates a category; erasing a category's
// label removes it. Selecting the New Category entry starts the edit of its
// label through a posted message, once the selection has completed; the
// tree's first selection, while the dialog opens, does not.
class CCategoryTree final : public QObject
{
public:
    // The posted message that starts the label edit.
    static constexpr int kEditLabelMessage = 1224;

    explicit CCategoryTree(QTreeWidget& tree, QObject* parent = nullptr);

    // One entry per category of the list, ticked when `categories` names it.
    void Fill(const CCategoryNameList& categoryList, const QString& categories);
    // Ticks exactly the entries that `categories` names.
    void RefreshTicks(const QString& categories);

    bool IsEditing() const { return m_editing; }
    // Ends a label edit in progress as if the user had confirmed it.
    void FinishEdit();
    // The categories of the tree in its order, cleaned, and the ticked ones
    // as their labels show them.
    void Collect(CCategoryNameList& categoryList, QString& categories) const;

    // The label of the topmost category whose label the user typed in this
    // tree, new or renamed; empty for none.
    QString TypedLabel() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* AddEntry(const QString& label, int at);
    void InsertNewCategoryEntry();
    void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnEditStarted(QTreeWidgetItem* entry, QWidget* editor);
    void OnEditEnded();
    void TakeTypedLabel(QTreeWidgetItem& entry, const QString& text);

    QTreeWidget& m_tree;
    QTreeWidgetItem* m_newCategory = nullptr;
    bool m_editing = false;
    // The selection of a fresh New Category entry starts no edit.
    bool m_selectingQuietly = false;
    QTreeWidgetItem* m_edited = nullptr;
    QPointer<QWidget> m_editor;
    // The text of a confirmed edit; none while the edit is open or when it was cancelled.
    std::optional<QString> m_editedText;
};
