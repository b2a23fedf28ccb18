// Records what the program makes of storage files, so that two versions of it
// can be compared file by file:
//   behaviour_record <out folder> <language number> <file>...
// Each file is placed as the storage file in a fresh temporary home, read as
// the list window reads it at start, and written back. <out>/<name>.storage
// then holds the written storage file, <out>/<name>.home/ every other file
// the home holds (the copies kept beside the storage file among them),
// <out>/<name>.boxes.txt the message boxes shown and <out>/<name>.registry.txt
// the registry store. Paths of the home read "~", and times of this run are
// named rather than written out, so that two runs give the same bytes.
#include "NullHost.h"
#include "RegistryDump.h"
#include "TestHome.h"

#include "platform/DataPaths.h"
#include "platform/FileTime.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCaches.h"
#include "platform/RegistryStore.h"
#include "platform/ResourceModule.h"
#include "storage/CShopListData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The time the placed storage file carries: the copy kept of a partly read
// file is named after it.
const QDateTime kPlacedTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());

QString StoragePath()
{
    return DataPaths::DocumentsDir() + QStringLiteral("/Pelmora.PLMA");
}

// The home's path as "~", and the time stamps of copies named after this
// run's clock as "YYYYMMDD-HHMMSS".
QString Normalised(QString text)
{
    text.replace(TestHome::Path(), QStringLiteral("~"));
    static const QRegularExpression stamp(QStringLiteral("\\d{8}-\\d{6}"));
    const QString placed = kPlacedTime.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : stamp.globalMatch(text)) {
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += match.captured() == placed ? placed : QStringLiteral("YYYYMMDD-HHMMSS");
        from = match.capturedEnd();
    }
    return out + text.mid(from);
}

QString ButtonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QStringLiteral("OK Cancel");
    case MsgButtons::YesNo:
        return QStringLiteral("Yes No");
    case MsgButtons::RetryCancel:
        return QStringLiteral("Retry Cancel");
    case MsgButtons::Ok:
        break;
    }
    return QStringLiteral("OK");
}

// Every box answered as nobody's answer is taken: the choice that changes
// nothing, and its text kept with the step that showed it.
class BoxLog final
{
public:
    BoxLog()
    {
        SetMessageHandler([this](const QString& text, MsgButtons buttons) {
            m_text += QStringLiteral("box (%1) during %2:\n%3\n")
                          .arg(ButtonsName(buttons), m_step, Normalised(text));
            return buttons == MsgButtons::Ok      ? MsgAnswer::Ok
                   : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                                  : MsgAnswer::Cancel;
        });
    }
    ~BoxLog() { SetMessageHandler(nullptr); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    void Step(const QString& step) { m_step = step; }
    void Note(const QString& line) { m_text += line + u'\n'; }
    const QString& Text() const { return m_text; }

private:
    QString m_step;
    QString m_text;
};

// The start's reading of the storage file, then the save that writes it back.
void ReadAndWriteBack(BoxLog& log)
{
    NullHost host;
    CShopListData data(host);
    log.Step(QStringLiteral("start"));
    data.LoadCurrentCategory();
    data.LoadStorageFile();
    log.Step(QStringLiteral("save"));
    log.Note(data.WriteListFile() ? QStringLiteral("saved") : QStringLiteral("nothing saved"));
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool PlaceStorageFile(const QString& input)
{
    QFile source(input);
    QFile placed(StoragePath());
    return source.open(QIODevice::ReadOnly) && WriteBytes(StoragePath(), source.readAll()) &&
           placed.open(QIODevice::ReadWrite) &&
           placed.setFileTime(kPlacedTime, QFileDevice::FileModificationTime);
}

QByteArray FileTimeBytes(uint64_t time)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(time, bytes.data());
    return bytes;
}

// The registry with the storage file's time stamps named.
QString RegistryText()
{
    const QByteArray placed = FileTimeBytes(FileTime::FromUnix(kPlacedTime.toSecsSinceEpoch(), 0));
    const std::optional<uint64_t> written = FileTime::LastWriteTime(StoragePath());
    const QByteArray saved = written ? FileTimeBytes(*written) : QByteArray();
    return Normalised(RegistryDump::Dump([&](const QByteArray& data) {
        if (data == placed) {
            return QStringLiteral("<time of the placed storage file>");
        }
        return data == saved ? QStringLiteral("<time of the saved storage file>") : QString();
    }));
}

// The store's database and the files SQLite keeps beside it.
bool IsRegistryStore(const QString& path, const QString& storeFile)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (path == storeFile + QLatin1String(suffix)) {
            return true;
        }
    }
    return false;
}

// Every file of the home but the registry store, which the dump shows.
bool SaveHomeFiles(const QString& prefix, const QString& storeFile)
{
    const QDir home(TestHome::Path());
    QStringList files;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    files.sort();
    bool saved = true;
    for (const QString& path : files) {
        if (IsRegistryStore(path, storeFile)) {
            continue;
        }
        QFile file(path);
        const QString target = path == StoragePath() ? prefix + QStringLiteral(".storage")
                                                     : prefix + QStringLiteral(".home/") +
                                                           Normalised(home.relativeFilePath(path));
        saved = file.open(QIODevice::ReadOnly) && WriteBytes(target, file.readAll()) && saved;
    }
    return saved;
}

bool RecordOne(const QString& input, const QDir& out)
{
    const QString prefix = out.filePath(QFileInfo(input).fileName());
    TestHome::Setup();
    bool recorded = PlaceStorageFile(input);
    {
        BoxLog log;
        ReadAndWriteBack(log);
        recorded =
            WriteBytes(prefix + QStringLiteral(".boxes.txt"), log.Text().toUtf8()) && recorded;
    }
    const QString storeFile = RegistryStore::Instance().FilePath();
    recorded =
        WriteBytes(prefix + QStringLiteral(".registry.txt"), RegistryText().toUtf8()) && recorded;
    RegistryStore::Shutdown();
    ProcessCaches::ClearAll();
    recorded = SaveHomeFiles(prefix, storeFile) && recorded;
    TestHome::Remove();
    return recorded;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out folder> <language number> <file>...\n", argv[0]);
        return 2;
    }
    // Copies are named after local times.
    setenv("TZ", "UTC", 1);
    tzset();
    QCoreApplication application(argc, argv);
    const uint32_t language = QString::fromLocal8Bit(argv[2]).toUInt();
    QLocale::setDefault(language == 12 ? QLocale(QLocale::French, QLocale::France)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    if (!Resources::LoadLanguageModule(language)) {
        std::fprintf(stderr, "no language bundle %u\n", language);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        const QString input = QString::fromLocal8Bit(argv[i]);
        if (!RecordOne(input, out)) {
            std::fprintf(stderr, "could not record %s\n", qPrintable(input));
            ++failed;
        }
    }
    Resources::FreeLanguageModule();
    return failed == 0 ? 0 : 1;
}
