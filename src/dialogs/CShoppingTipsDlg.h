#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QListWidget;

// The Shopping Tips dialog (template 166): the titles of all tips over the
// tips paper, grouped under their first letters. Choosing a title ends the
// dialog with OK and that title.
class CShoppingTipsDlg final : public QDialog
{
public:
    static constexpr int kListId = 1052;

    // Without a tip map the list is empty.
    explicit CShoppingTipsDlg(const QMap<QString, QString>* tips, QWidget* parent = nullptr);

    // Shows the dialog modally; QDialog::Accepted, QDialog::Rejected, or -1
    // when the current resources have no such dialog.
    int DoModal();
    // The title chosen, as the list shows it; empty until one is chosen.
    const QString& ChosenTitle() const { return m_chosenTitle; }

private:
    void OnSelectionChanged();

    bool m_built = false;
    QListWidget* m_list = nullptr;
    QString m_chosenTitle;
};
