#pragma once

#include "storage/DisplayChoices.h"

#include <QDialog>

class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// Chooses the optional columns of the list page and whether purchased items
// are crossed out or hidden. It works on a copy: the caller applies the
// choices only after OK.
class CDisplaySettingsDlg final : public QDialog
{
public:
    explicit CDisplaySettingsDlg(QWidget* parent = nullptr);

    // Shown by the controls; set before the dialog runs.
    void SetChoices(const DisplayChoices& choices);
    // As the controls held them at OK.
    const DisplayChoices& Choices() const { return m_choices; }

protected:
    void accept() override;

private:
    void ShowChoices();

    DisplayChoices m_choices;
    QTreeWidget* m_columns = nullptr;
    QRadioButton* m_crossedOut = nullptr;
    QRadioButton* m_hidden = nullptr;
    QTreeWidgetItem* m_qty = nullptr;
    QTreeWidgetItem* m_loc = nullptr;
    QTreeWidgetItem* m_coupon = nullptr;
    QTreeWidgetItem* m_price = nullptr;
};
