// Sets up a sample Pocket Cook installation and a shopping-tips file in the
// user's own data folder, so that Pelmora takes over Pocket Cook's list and
// shows tips:
//   pelmora-sample-setup <shopping list file> <tips file>
// The files are read in the forms of PocketCookFile::ReadRowsText and
// PalmFileWriter::ReadTipsText; tools/pocket-cook-sample.sh passes the
// samples next to it.
#include "PalmFileWriter.h"
#include "PocketCookFile.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

const QString kPocketCookKey =
    QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5");

// Reports a failure itself, so the caller only has to return. The text is set only on success.
bool ReadText(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// Makes the parent folders first, since QFile does not create them, and replaces an existing file.
// A short write counts as a failure. Errors are reported here, as in ReadText.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for a wrong call, 1 when something cannot be read or written, and 0 when all is set
// up. Files written before a failure stay in place; a later run replaces them.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <shopping list file> <tips file>\n", argv[0]);
        return 2;
    }
    QString listText;
    QString tipsText;
    // Both inputs are read before anything is written, so a mistyped second path leaves the data
    // folder untouched.
    if (!ReadText(QString::fromLocal8Bit(argv[1]), &listText) ||
        !ReadText(QString::fromLocal8Bit(argv[2]), &tipsText)) {
        return 1;
    }
    // The generic location carries no application name, so the files land in folders beside other
    // programs' data and not in one named after this tool.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString installDir = dataHome + QStringLiteral("/Pocket Cook");
    const QString database = installDir + QStringLiteral("/ShopList.CDB");
    const QString tips = dataHome + QStringLiteral("/Thriftwell/Ledgerly Shopping Tips.PDB");

    const std::vector<PocketCookFile::Row> rows = PocketCookFile::ReadRowsText(listText);
    // Create does not make folders, so the folder has to exist first.
    if (!QDir().mkpath(installDir) || !PocketCookFile::Create(database, rows)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(database));
        return 1;
    }
    const std::vector<PalmFileWriter::Tip> tipList = PalmFileWriter::ReadTipsText(tipsText);
    if (!WriteFile(tips, PalmFileWriter::TipsDatabase(tipList))) {
        return 1;
    }
    // Written last, once the list is in place, so that InstallDir does not name a folder whose
    // list could not be made.
    CQvRegistry key(HKEY_LOCAL_MACHINE, kPocketCookKey);
    const bool registered = key.WriteString(QStringLiteral("InstallDir"), installDir) &&
                            key.WriteDword(QStringLiteral("Instl"), 1);
    // Runs whether or not both values were written, ahead of the return on failure.
    RegistryStore::Shutdown();
    if (!registered) {
        std::fprintf(stderr, "cannot write Pocket Cook's key into Pelmora's registry store\n");
        return 1;
    }
    // The count is of rows parsed from the text, which excludes comment lines and empty lines.
    std::printf("Pocket Cook's shopping list, %zu ingredients: %s\n", rows.size(),
                qPrintable(database));
    std::printf("Shopping tips, %zu tips: %s\n", tipList.size(), qPrintable(tips));
    std::printf("Pocket Cook's key in Pelmora's registry store: HKEY_LOCAL_MACHINE\\%s\n",
                qPrintable(kPocketCookKey));
    return 0;
}
