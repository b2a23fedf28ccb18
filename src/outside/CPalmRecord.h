#pragma once

#include "core/CByteBuffer.h"

#include <cstdint>
#include <vector>

// One record of a Palm database file: its attributes, an owned copy of its
// bytes, and its unique ID.
class CPalmRecord
{
public:
    CPalmRecord(uint32_t attributes, const uint8_t* bytes, uint32_t length, uint32_t uniqueId);
    virtual ~CPalmRecord() = default;
    CPalmRecord(const CPalmRecord&) = default;
    CPalmRecord& operator=(const CPalmRecord&) = default;

    uint32_t GetAttributes() const { return m_attributes; }
    const uint8_t* GetData() const { return m_data.GetBytes(); }
    uint32_t GetLength() const { return m_data.GetLength(); }
    uint32_t GetUniqueId() const { return m_uniqueId; }

private:
    uint32_t m_attributes;
    CByteBuffer m_data;
    uint32_t m_uniqueId;
};

using CPalmRecordList = std::vector<CPalmRecord>;
