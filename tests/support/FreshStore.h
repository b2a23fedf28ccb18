#pragma once

#include "platform/RegistryStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// A test of the registry store. Each test starts in a home of its own without
// a store file, and the store is closed after it (FreshProcessState).
class FreshStore : public ::testing::Test
{
public:
    static QString StorePath()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Pelmora/registry.sqlite3");
    }

    static void RemoveStoreFiles()
    {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(StorePath() + QLatin1String(suffix));
        }
    }

    // Closes the store, so that the next use reads the file again.
    static RegistryStore& Reopen()
    {
        RegistryStore::Shutdown();
        return RegistryStore::Instance();
    }

protected:
    RegistryStore& Store() { return RegistryStore::Instance(); }
};
