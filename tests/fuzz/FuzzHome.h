#pragma once

#include "NullHost.h"

#include "storage/CShopListData.h"

#include <QByteArray>
#include <QString>

#include <memory>

// What the list file targets share: a temporary home made once per process
// (removed at exit), message boxes recorded and answered as OK or Cancel, and a fresh
// registry store, documents folder and list storage for every input.
namespace FuzzHome {

// Points HOME and the XDG folders at a new folder under $TMPDIR (TestHome),
// removed at exit.
void Setup();
// How many message boxes were answered since the last FreshStorage was made.
int MessagesShown();

// A list storage over an empty registry store and an empty documents folder.
class FreshStorage final
{
public:
    FreshStorage();

    CShopListData& Data() { return *m_data; }
    static QString StoragePath();
    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

private:
    NullHost m_host;
    std::unique_ptr<CShopListData> m_data;
};

} // namespace FuzzHome
