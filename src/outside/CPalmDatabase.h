#pragma once

#include "CPalmRecord.h"

#include "core/CQvString.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <cstdint>

// A Palm OS record database (a PDB file) taken apart into its header fields
// and its records. Every number in the file is big-endian. A file is never
// read outside its bytes: one whose entry table runs past its end, or whose
// record offsets decrease or point past its end, is refused.
class CPalmDatabase
{
public:
    // Files larger than this are refused rather than held in memory.
    static constexpr uint32_t kLargestFile = 64u * 1024 * 1024;
    static constexpr uint32_t kHeaderSize = 78;
    static constexpr uint32_t kEntrySize = 8;
    static constexpr uint32_t kRecordAttributes = 0x40;

    CPalmDatabase() = default;
    virtual ~CPalmDatabase() = default;
    CPalmDatabase(const CPalmDatabase&) = delete;
    CPalmDatabase& operator=(const CPalmDatabase&) = delete;

    // Reads the whole file, then takes it apart; false when it cannot be
    // opened or read, is not a regular file, or is refused.
    bool ReadFile(const QString& path);
    // False for fewer than 80 bytes or a broken entry table; the records made
    // before the fault stay.
    bool ParseRecordDatabase(const uint8_t* bytes, uint32_t length);
    // The first record with that unique ID; nullptr when none has it.
    const CPalmRecord* FindRecord(uint32_t uniqueId) const;

    const CPalmRecordList& GetRecords() const { return m_records; }
    const CQvString& GetName() const { return m_name; }
    uint16_t GetAttributes() const { return m_attributes; }
    uint16_t GetVersion() const { return m_version; }
    const QDateTime& GetCreationDate() const { return m_creationDate; }
    const QDateTime& GetModificationDate() const { return m_modificationDate; }
    const QDateTime& GetLastBackupDate() const { return m_lastBackupDate; }
    uint32_t GetModificationNumber() const { return m_modificationNumber; }
    // These two hold their bytes in file order.
    uint32_t GetType() const { return m_type; }
    uint32_t GetCreator() const { return m_creator; }
    uint32_t GetUniqueIdSeed() const { return m_uniqueIdSeed; }
    uint32_t GetNextUniqueId() const { return m_nextUniqueId; }

private:
    void AddRecord(const uint8_t* bytes, uint32_t length, uint32_t uniqueId);

    CPalmRecordList m_records;
    CQvString m_name;
    uint16_t m_attributes = 8;
    uint16_t m_version = 0;
    QDateTime m_creationDate;
    QDateTime m_modificationDate;
    QDateTime m_lastBackupDate;
    uint32_t m_modificationNumber = 0;
    uint32_t m_type = 0;
    uint32_t m_creator = 0;
    uint32_t m_uniqueIdSeed = 0;
    uint32_t m_nextUniqueId = 1;
    // The position of the first record of each unique ID, so that a walk
    // through many IDs does not walk the list for each.
    QHash<uint32_t, size_t> m_firstWithId;
};
