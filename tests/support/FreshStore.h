#pragma once

#include "platform/RegistryStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// A test that starts with no registry store file and closes the store after
// itself, so that nothing it wrote leaks into the next test of the process.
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
    void SetUp() override
    {
        RegistryStore::Shutdown();
        RemoveStoreFiles();
    }
    void TearDown() override { RegistryStore::Shutdown(); }

    RegistryStore& Store() { return RegistryStore::Instance(); }
};
