#include "LockedFile.h"

#include "FileTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LockedFile {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor final
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now and tells whether closing succeeded.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

bool Lock(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool WriteAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The file a path finally names, following symbolic links (a dangling link
// names its target, which is then created).
QString FinalTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink()) {
            break;
        }
        target = info.symLinkTarget();
    }
    return target;
}

// ".<name>.saving-", the start of a temporary file's name; the writer's
// process id and a count follow.
QString TemporaryPrefix(const QFileInfo& target)
{
    return QLatin1String(".") + target.fileName() + QLatin1String(".saving-");
}

// A new, empty file next to `target`, made with the usual permissions.
int CreateTemporary(const QString& target, QString* name)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = info.absolutePath() + u'/' + TemporaryPrefix(info) +
                QStringLiteral("%1-%2").arg(qint64(::getpid())).arg(attempt);
        const int fd =
            ::open(Native(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool SyncFolder(const QString& target)
{
    const Descriptor folder(
        ::open(Native(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY));
    return folder.IsOpen() && ::fsync(folder.Get()) == 0;
}

// What a failed open tells: a refusal such as a missing permission stays as
// it is, while a lease, a busy device or a full descriptor table may pass.
Status OpenFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Status::Missing;
    case EWOULDBLOCK:
    case EBUSY:
    case EINTR:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return Status::Busy;
    default:
        return Status::Failed;
    }
}

} // namespace

Contents ReadAll(const QString& path)
{
    Contents contents;
    // Opening never blocks, not even on a pipe.
    const Descriptor file(::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen()) {
        contents.error = errno;
        contents.status = OpenFailure(errno);
        return contents;
    }
    struct stat status;
    if (::fstat(file.Get(), &status) != 0) {
        contents.error = errno;
        return contents;
    }
    if (!S_ISREG(status.st_mode)) {
        contents.error = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
        return contents;
    }
    if (!Lock(file.Get())) {
        contents.error = errno;
        contents.status = errno == EWOULDBLOCK ? Status::Busy : Status::Failed;
        return contents;
    }
    contents.bytes.reserve(static_cast<qsizetype>(status.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents.error = errno;
            contents.bytes.clear();
            return contents;
        }
        if (got == 0) {
            break;
        }
        contents.bytes.append(chunk, got);
    }
    contents.lastWriteTime = FileTime::FromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    contents.status = Status::Ok;
    return contents;
}

Outcome Replace(const QString& path, QByteArrayView bytes)
{
    const auto failed = [](Status status = Status::Failed) { return Outcome{status, errno}; };
    const QString target = FinalTarget(path);
    if (QFileInfo(target).isDir()) {
        return {Status::Failed, EISDIR};
    }
    // The lock of the file being replaced keeps readers and other writers out.
    const Descriptor old(::open(Native(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat oldStatus;
    if (old.IsOpen()) {
        if (!Lock(old.Get())) {
            return failed(errno == EWOULDBLOCK ? Status::Busy : Status::Failed);
        }
        struct stat now;
        if (::fstat(old.Get(), &oldStatus) != 0 || ::stat(Native(target).constData(), &now) != 0) {
            return failed();
        }
        // Replaced by someone else between the open and the lock.
        if (now.st_ino != oldStatus.st_ino || now.st_dev != oldStatus.st_dev) {
            return {Status::Busy, EWOULDBLOCK};
        }
    } else if (errno != ENOENT) {
        return failed();
    }
    QString temporary;
    Descriptor file(CreateTemporary(target, &temporary));
    if (!file.IsOpen()) {
        return failed();
    }
    const bool written = (!old.IsOpen() || ::fchmod(file.Get(), oldStatus.st_mode & 07777) == 0) &&
                         WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close() &&
                         ::rename(Native(temporary).constData(), Native(target).constData()) == 0;
    if (!written) {
        const Outcome outcome = failed();
        ::unlink(Native(temporary).constData());
        return outcome;
    }
    // The new name is durable once the folder is on disk as well.
    SyncFolder(target);
    return {Status::Ok, 0};
}

void RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo target(FinalTarget(path));
    const QString prefix = TemporaryPrefix(target);
    static const QRegularExpression kWriter(QStringLiteral("^(\\d+)-\\d+$"));
    QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = kWriter.match(QStringView(name).mid(prefix.size()));
        if (!match.hasMatch()) {
            continue;
        }
        const pid_t writer = static_cast<pid_t>(match.captured(1).toLongLong());
        // A writer that no longer runs will never finish its file; this
        // process has not begun a write yet, so a file with its id is stale too.
        if (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH)) {
            folder.remove(name);
        }
    }
}

} // namespace LockedFile
