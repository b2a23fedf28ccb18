#pragma once

#include "storage/FileDialogs.h"

class QWidget;

// Import's and Export's file dialogs shown with QFileDialog.
class CQtFileDialogs final : public IFileDialogs
{
public:
    explicit CQtFileDialogs(QWidget* owner) : m_owner(owner) {}

    std::optional<QString> GetOpenFileName(const QString& defaultExtension,
                                           const QString& filter) override;
    std::optional<QString> GetSaveFileName(const QString& defaultExtension,
                                           const QString& filter) override;

private:
    QWidget* m_owner;
};
