#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The Shopping Tip dialog (template 164): one tip over the tips paper, its
// title above its text, the text broken into short lines.
class CShoppingTipDlg final : public QDialog
{
public:
    static constexpr int kTextId = 1048;

    // `title` is shown as given; an empty one shows "Index" alone.
    CShoppingTipDlg(const QString& title, const QString& text, QWidget* parent = nullptr);

    // Shows the dialog modally; QDialog::Accepted, QDialog::Rejected, or -1
    // when the current resources have no such dialog.
    int DoModal();

private:
    bool m_built = false;
    QPlainTextEdit* m_text = nullptr;
};
