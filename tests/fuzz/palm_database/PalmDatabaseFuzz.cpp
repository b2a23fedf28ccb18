// Takes any bytes apart as a Palm record database, from a block of exactly
// their size so that the sanitizer sees any read past the end, and checks
// what a database read whole must hold.
#include "outside/CPalmDatabase.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size > CPalmDatabase::kLargestFile) {
        return 0;
    }
    const std::vector<uint8_t> exact(bytes, bytes + size);
    CPalmDatabase database;
    if (!database.ParseRecordDatabase(exact.data(), uint32_t(exact.size()))) {
        return 0;
    }
    const uint32_t count = (uint32_t{exact[76]} << 8) | exact[77];
    if (database.GetRecords().size() != count) {
        std::abort();
    }
    // Offsets never decrease, so the records together are no longer than the file.
    uint64_t total = 0;
    for (const CPalmRecord& record : database.GetRecords()) {
        total += record.GetLength();
        const CPalmRecord* found = database.FindRecord(record.GetUniqueId());
        if (record.GetAttributes() != CPalmDatabase::kRecordAttributes || !found ||
            found->GetUniqueId() != record.GetUniqueId() ||
            record.GetUniqueId() >= database.GetNextUniqueId()) {
            std::abort();
        }
    }
    if (total > size) {
        std::abort();
    }
    return 0;
}
