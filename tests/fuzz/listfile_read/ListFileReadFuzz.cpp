// Reads any bytes as a list file in both forms: imported (the text form) and
// as the storage file (the record form unless it begins with "Name").
#include "FuzzHome.h"

#include "platform/DataPaths.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(bytes), qsizetype(size));
    FuzzHome::FreshStorage storage;
    const QString imported = DataPaths::DocumentsDir() + QStringLiteral("/import.csv");
    FuzzHome::FreshStorage::WriteFile(imported, input);
    storage.Data().ReadListFile(&imported);
    const qsizetype importedCount = storage.Data().ItemList().GetCount();
    // Every item comes from a line of its own.
    if (importedCount > input.count('\n')) {
        std::abort();
    }
    storage.Data().ItemList().RemoveAll();
    FuzzHome::FreshStorage::WriteFile(FuzzHome::FreshStorage::StoragePath(), input);
    storage.Data().ReadListFile();
    return 0;
}
