#pragma once

#include <QDialog>

// The About box: the program's icon, name and version, centred over its owner.
class CAboutDlg final : public QDialog
{
public:
    static constexpr uint32_t kTemplateId = 100;

    // `owner` is the application's main window.
    explicit CAboutDlg(QWidget* owner);

    // Runs the dialog modally; Rejected at once when the current module has no
    // template for it.
    int Run();

private:
    bool m_built = false;
};
