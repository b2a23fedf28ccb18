#pragma once

#include "storage/FileDialogs.h"

#include <QStringList>

#include <optional>

// Import's and Export's dialogs answered with a file name, or Cancel.
class AnsweredFileDialogs final : public IFileDialogs
{
public:
    std::optional<QString> answer;
    QStringList filters;

    std::optional<QString> GetOpenFileName(const QString&, const QString& filter) override
    {
        filters << filter;
        return answer;
    }
    std::optional<QString> GetSaveFileName(const QString&, const QString& filter) override
    {
        filters << filter;
        return answer;
    }
};
