#pragma once

#include "storage/FileDialogs.h"

#include <QFileDialog>

#include <memory>

// The dialog of a request: Import's opens a file that exists, Export's may
// also name a new one.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                            const FileDialogRequest& request);

// Import's and Export's file dialogs shown with QFileDialog.
class CQtFileDialogs final : public IFileDialogs
{
public:
    explicit CQtFileDialogs(QWidget* owner) : m_owner(owner) {}

    std::optional<FileChoice> GetOpenFileName(const FileDialogRequest& request) override;
    std::optional<FileChoice> GetSaveFileName(const FileDialogRequest& request) override;

private:
    QWidget* m_owner;
};
