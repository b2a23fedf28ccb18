#pragma once

#include "FreshStore.h"
#include "MessageRecorder.h"

#include "core/CQvRegistry.h"
#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/CShopListData.h"
#include "storage/IShopListHost.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A window stand-in that counts what the storage asked of it.
class FakeHost final : public IShopListHost
{
public:
    bool LoadShoppingTips() override
    {
        // The fake reports success without loading anything, so a test sees only items it put
        // there itself.
        ++tipLoads;
        return true;
    }
    bool ImportPocketCook() override
    {
        ++pocketCookImports;
        return true;
    }
    void DeletePocketCookItems(const QStringList& names) override { pocketCookDeletes << names; }
    void RunAddItem() override { ++addItemRuns; }
    void Redraw() override { ++redraws; }
    void ShowConflictCopyNotice(const QString& path) override { conflictNotices << path; }

    int tipLoads = 0;
    int pocketCookImports = 0;
    int addItemRuns = 0;
    int redraws = 0;
    QStringList conflictNotices;
    // The names of each checkout's Pocket Cook deletes.
    QList<QStringList> pocketCookDeletes;
};

// A fresh registry, a fake clock that only moves when the program sleeps,
// message boxes answered from a queue (Cancel / Ok when it runs dry), and the
// list's storage under test.
class StorageFixture : public FreshStore
{
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        Clock::SetOverride({[this] { return m_now; },
                            [this](uint32_t ms) {
                                m_now += ms;
                                sleeps.push_back(ms);
                                if (onSleep) {
                                    onSleep();
                                }
                            }});
        QFile::remove(StorageLocalPath());
        data = std::make_unique<CShopListData>(host);
    }
    void TearDown() override
    {
        data.reset();
        Clock::SetOverride({});
        FreshStore::TearDown();
    }

    static QString StorageLocalPath() { return DataPaths::DocumentsDir() + "/Pelmora.PLMA"; }
    static QString DocumentsFile(const QString& name)
    {
        return DataPaths::DocumentsDir() + '/' + name;
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT needs a function returning void, and its failure leaves only this helper. The
        // file is closed, and its bytes flushed, when it goes out of scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A memorized item's key below Items with the given values.
    static void Memorize(const QString& name, uint32_t cents, const QString& unit,
                         const QString& categories, bool taxable = false, bool oneTime = false)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, "Software\\Kestrune\\Pelmora\\Items");
        CQvRegistry key = CQvRegistry::Child(items.GetKey(), name);
        key.WriteDword("Price", cents);
        key.WriteString("Unit", unit);
        key.WriteString("Categories", categories);
        key.WriteDword("Taxable", taxable);
        key.WriteDword("One Time", oneTime);
    }
    static QStringList SubKeys(const QString& path)
    {
        CQvRegistry key(HKEY_LOCAL_MACHINE, path);
        QStringList names;
        CQvString name;
        for (bool more = key.EnumFirstSubKey(name); more; more = key.EnumNextSubKey(name)) {
            names << name.ToQString();
        }
        return names;
    }
    QStringList ListNames()
    {
        QStringList names;
        for (const CShopItem& item : data->ItemList()) {
            names << item.GetName();
        }
        return names;
    }
    const CShopItem* Item(const QString& name) { return data->ItemList().FindItem(name); }
    // How many boxes began with string `id` (a file and a reason may follow)
    // and had these buttons.
    int MessagesOf(uint32_t id, MsgButtons buttons) const
    {
        return boxes.CountStartingWith(Resources::LoadString(id), buttons);
    }

    uint32_t m_now = 1000;
    std::vector<uint32_t> sleeps;
    std::function<void()> onSleep;
    MessageRecorder boxes{MessageRecorder::OkOrCancel};
    FakeHost host;
    std::unique_ptr<CShopListData> data;
};
