/*
 * Turns an error number into text for the user: ReasonId groups related errno values under one
 * string id, Reason loads that string, and Describe sets it below a headline and the file's path.
 */
#include "FileMessages.h"

#include "StringIds.h"

#include "platform/ResourceModule.h"

#include <QDir>

#include <cerrno>

namespace FileMessages {

namespace {

uint32_t ReasonId(int error)
{
    using namespace StringIds;
    switch (error) {
    case ENODEV:
    case ENXIO:
        return kReasonSpecialFile;
    case ENOENT:
        return kReasonMissing;
    case EACCES:
    case EPERM:
        return kReasonPermission;
    case EROFS:
        return kReasonReadOnly;
    case ENOSPC:
    case EDQUOT:
        return kReasonDiskFull;
    case ENOTDIR:
        return kReasonNotAFolder;
    case EISDIR:
        return kReasonIsAFolder;
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY:
        return kReasonBusy;
    case EIO:
        return kReasonInputOutput;
    default:
        return kReasonOther;
    }
}

} // namespace

QString Reason(int error)
{
    const uint32_t id = ReasonId(error);
    const QString text = Resources::LoadString(id);
    // Only the fallback text is given the number, so that an error without a text of its own can
    // still be identified.
    return id == StringIds::kReasonOther ? text.arg(error) : text;
}

QString Describe(uint32_t headlineId, const QString& path, int error)
{
    // The path is joined on, not passed through arg, so a "%1" in a file name stays as it is.
    return Resources::LoadString(headlineId) + QLatin1String("\n\n") +
           QDir::toNativeSeparators(path) + u'\n' + Reason(error);
}

} // namespace FileMessages
