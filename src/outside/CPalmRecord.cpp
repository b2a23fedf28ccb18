/*
 * Builds a record whose bytes are copied into its own buffer.
 */
#include "CPalmRecord.h"

CPalmRecord::CPalmRecord(uint32_t attributes, const uint8_t* bytes, uint32_t length,
                         uint32_t uniqueId)
    : m_attributes(attributes), m_uniqueId(uniqueId)
{
    m_data.SetBytes(bytes, length);
}
