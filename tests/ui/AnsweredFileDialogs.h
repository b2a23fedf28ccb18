/*
 * Answers both file dialogs from one preset answer: each request is recorded before the answer is
 * looked at, so a cancelled dialog can be checked too. An unset answer means Cancel, and a set one
 * serves further calls until changed.
 */
#pragma once

#include "storage/FileDialogs.h"

#include <QList>

#include <optional>

// Import's and Export's dialogs answered with a file name, or Cancel.
class AnsweredFileDialogs final : public IFileDialogs
{
public:
    std::optional<QString> answer;
    int filterIndex = 0;
    QList<FileDialogRequest> requests;

    std::optional<FileChoice> GetOpenFileName(const FileDialogRequest& request) override
    {
        return Answer(request);
    }
    std::optional<FileChoice> GetSaveFileName(const FileDialogRequest& request) override
    {
        return Answer(request);
    }

private:
    std::optional<FileChoice> Answer(const FileDialogRequest& request)
    {
        requests << request;
        if (!answer) {
            return std::nullopt;
        }
        return FileChoice{*answer, filterIndex};
    }
};
