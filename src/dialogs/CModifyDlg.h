#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// Edits one named list of the catalogue (categories, unit types or
// locations) in place: every addition and deletion is stored at once, and
// Cancel keeps them.
class CModifyDlg final : public QDialog
{
public:
    explicit CModifyDlg(QWidget* parent = nullptr);

    // The list to edit, set before the dialog runs: the name of a subkey of
    // HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora". The categories, unit
    // types and locations each give the dialog their caption; any other list
    // keeps the template's "Modify".
    void SetListName(const QString& listName);

    // Without a list name the user is told that the values cannot be loaded
    // and the dialog is cancelled at once.
    int exec() override;

protected:
    // A typed name is added as by Add before the dialog closes.
    void accept() override;

private:
    void FillTree();
    // The Add button: the typed name joins the list. False when the name was
    // refused and stays in the field.
    bool AddTypedName();
    // The Delete button: the selected name leaves the list.
    void DeleteSelected();

    QString m_listName;
    QLineEdit* m_name = nullptr;
    QPushButton* m_add = nullptr;
    QTreeWidget* m_tree = nullptr;
};
