#include "CAboutDlg.h"

#include "DialogBuilder.h"

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner)
{
    // Shown, a dialog that has not been moved centres itself over its owner.
    m_built = DialogBuilder::Build(*this, kTemplateId);
}

int CAboutDlg::Run()
{
    return m_built ? exec() : QDialog::Rejected;
}
