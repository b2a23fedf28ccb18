#include "FuzzHome.h"

#include "MessageRecorder.h"
#include "TestHome.h"

#include "core/CQvRegistry.h"
#include "platform/DataPaths.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdlib>

namespace {

// Retry would try again for ever: every box is answered Cancel or OK.
MessageRecorder& Boxes()
{
    static MessageRecorder boxes([](MsgButtons buttons) {
        return buttons == MsgButtons::RetryCancel ? MsgAnswer::Cancel : MsgAnswer::Ok;
    });
    return boxes;
}

void RemoveHome()
{
    RegistryStore::Shutdown();
    QDir(TestHome::Path()).removeRecursively();
}

// Every key below both roots deleted, and that made durable: a new store
// file for every input would cost more than the input itself.
void EmptyRegistry()
{
    for (const RegRoot root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        CQvRegistry key(root, QString());
        QStringList names;
        CQvString name;
        for (bool more = key.EnumFirstSubKey(name); more; more = key.EnumNextSubKey(name)) {
            names << name.ToQString();
        }
        for (const QString& child : names) {
            key.DeleteSubKey(child);
        }
    }
    RegistryStore::Instance().Commit();
}

// Every file an earlier input left there gone: the copies kept of partly read
// storage files would pile up by the thousand, and each new copy looks for a
// free name past all of them.
void EmptyDocuments()
{
    const QString documents = DataPaths::DocumentsDir();
    QDir(documents).removeRecursively();
    QDir().mkpath(documents);
}

} // namespace

namespace FuzzHome {

void Setup()
{
    TestHome::Setup();
    // Opened before the exit handler is registered, so that the store's own
    // static state outlives the handler's Shutdown.
    RegistryStore::Instance();
    std::atexit(RemoveHome);
    Boxes();
}

int MessagesShown()
{
    return int(Boxes().messages.size());
}

FreshStorage::FreshStorage()
{
    // Only this input's boxes are kept: a run reads millions.
    Boxes().Clear();
    EmptyRegistry();
    EmptyDocuments();
    m_data = std::make_unique<CShopListData>(m_host);
}

QString FreshStorage::StoragePath()
{
    return DataPaths::DocumentsDir() + QStringLiteral("/Pelmora.PLMA");
}

void FreshStorage::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::abort();
    }
}

QByteArray FreshStorage::ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace FuzzHome
