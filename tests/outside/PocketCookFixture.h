#pragma once

#include "PocketCookFile.h"
#include "StorageFixture.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "outside/PocketCookImport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <sqlite3.h>

#include <functional>
#include <vector>

// The lines the code under test writes to standard error while it lives.
class WarningLog final
{
public:
    WarningLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { *s_lines << text; });
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    const QStringList& Lines() const { return m_lines; }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A writer of the other program holding the database file for itself.
class ExclusiveWriter final
{
public:
    explicit ExclusiveWriter(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_database);
        sqlite3_exec(m_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ExclusiveWriter() { sqlite3_close(m_database); }
    ExclusiveWriter(const ExclusiveWriter&) = delete;
    ExclusiveWriter& operator=(const ExclusiveWriter&) = delete;

private:
    sqlite3* m_database = nullptr;
};

// A Pocket Cook installation in the test's home: its key in the registry
// store and its shopping-list database, and the list's storage beside it.
class PocketCookFixture : public StorageFixture
{
protected:
    static constexpr const char* kKey =
        "SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5";

    void SetUp() override
    {
        StorageFixture::SetUp();
        QDir(InstallDir()).removeRecursively();
        QDir().mkpath(InstallDir());
    }

    static QString InstallDir() { return TestHome::Path() + QStringLiteral("/Pocket Cook"); }
    static QString DatabasePath() { return InstallDir() + QStringLiteral("/ShopList.CDB"); }

    // Pocket Cook's key naming the installation folder, with "Instl" 1.
    static void Install()
    {
        CQvRegistry key(HKEY_LOCAL_MACHINE, QString::fromLatin1(kKey));
        key.WriteString(QStringLiteral("InstallDir"), InstallDir());
        key.WriteDword(QStringLiteral("Instl"), 1);
    }

    // The ways Pocket Cook's database can be unreadable: each makes the file so.
    struct BrokenDatabase
    {
        const char* what;
        std::function<void()> make;
    };
    static std::vector<BrokenDatabase> BrokenDatabases()
    {
        const auto run = [](const char* sql) {
            sqlite3* database = nullptr;
            sqlite3_open(DatabasePath().toUtf8().constData(), &database);
            sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
            sqlite3_close(database);
        };
        return {
            {"missing", [] {}},
            {"not a database",
             [] {
                 QFile file(DatabasePath());
                 file.open(QIODevice::WriteOnly);
                 file.write(QByteArray(100000, '\x5a'));
             }},
            {"a folder", [] { QDir().mkpath(DatabasePath()); }},
            {"no table ShopList", [run] { run("CREATE TABLE Recipes (Name)"); }},
            {"no column Aisle",
             [run] {
                 run("CREATE TABLE ShopList (PKey INTEGER PRIMARY KEY, Qty, Ingredient, Unit, "
                     "Price)");
             }},
        };
    }
    // Makes the database file as `broken` says, with nothing there before.
    static void MakeBroken(const BrokenDatabase& broken)
    {
        QFile::remove(DatabasePath());
        QDir(DatabasePath()).removeRecursively();
        broken.make();
    }

    static PocketCookFile::Row Row(const QVariant& qty, const QVariant& ingredient,
                                   const QVariant& unit = QString(), float price = 0.0f)
    {
        return {qty, ingredient, unit, PocketCookFile::StoredPrice(price), QStringLiteral("01")};
    }

    static void WriteRows(const std::vector<PocketCookFile::Row>& rows)
    {
        ASSERT_TRUE(PocketCookFile::Create(DatabasePath(), rows));
    }

    // The ingredients of the rows left in the database, in row order.
    static QStringList Ingredients() { return PocketCookFile::Ingredients(DatabasePath()); }

    CShopItem& Add(const QString& name, float quantity = 1.0f)
    {
        const QString unit = QStringLiteral("lb");
        return *data->ItemList().AddTail(
            CShopItem(name, 2.0f, quantity, &unit, false, false, false, false));
    }

    bool Import(const QString& recipeCategories = QString())
    {
        return PocketCookImport::Run(*data, true, recipeCategories);
    }
};
