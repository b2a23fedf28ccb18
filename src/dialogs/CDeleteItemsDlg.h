#pragma once

#include <QDialog>

class QListWidget;

// Lists every memorized item of the catalogue and deletes the ones selected,
// after a question. Items of the shopping list stay as they are.
class CDeleteItemsDlg final : public QDialog
{
public:
    // Built with its list already filled.
    explicit CDeleteItemsDlg(QWidget* parent = nullptr);

    // The Delete Selected Items button.
    void OnDeleteSelected();

private:
    void FillList();

    QListWidget* m_list = nullptr;
};
