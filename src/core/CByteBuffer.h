#pragma once

#include <cstdint>

// A growable block of bytes with the 8-bit/16-bit text conversions used for files.
class CByteBuffer
{
public:
    // Takes ownership of a block allocated with new[].
    CByteBuffer(uint8_t* block = nullptr, uint32_t length = 0);
    CByteBuffer(const CByteBuffer& other);
    CByteBuffer& operator=(const CByteBuffer& other);
    virtual ~CByteBuffer();

    void SetBytes(const uint8_t* bytes, uint32_t n);
    void AppendBytes(const uint8_t* bytes, uint32_t n);
    bool LooksWide() const;
    bool LooksNarrow() const;
    uint8_t* Narrow();
    uint8_t* Widen();

    uint32_t GetLength() const { return m_length; }
    const uint8_t* GetBytes() const { return m_block; }

private:
    uint32_t m_length = 0;
    uint8_t* m_block = nullptr;
};
