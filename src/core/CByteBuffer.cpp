/*
 * Keeps an owned block of bytes with its used length, and turns text in it between one and two
 * bytes per character. Copying, assignment and a first append hand their bytes to SetBytes, which
 * decides whether the present block is reused. Narrow and Widen convert only when a test of the
 * first bytes says the text has the other form.
 */
#include "CByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

CByteBuffer::CByteBuffer(uint8_t* block, uint32_t length)
    : m_length(block ? length : 0), m_block(block)
{
}

CByteBuffer::CByteBuffer(const CByteBuffer& other)
{
    SetBytes(other.m_block, other.m_length);
}

CByteBuffer& CByteBuffer::operator=(const CByteBuffer& other)
{
    if (this == &other) {
        return *this;
    }
    // SetBytes ignores empty input, so taking over an empty buffer has to release the block here.
    if (other.m_length == 0) {
        delete[] m_block;
        m_block = nullptr;
        m_length = 0;
        return *this;
    }
    SetBytes(other.m_block, other.m_length);
    return *this;
}

CByteBuffer::~CByteBuffer()
{
    delete[] m_block;
}

void CByteBuffer::SetBytes(const uint8_t* bytes, uint32_t n)
{
    if (!bytes || n == 0) {
        return;
    }
    // The used length is compared, not the allocated size: after 4 bytes replace 10 the block
    // stays, yet 8 more bytes set next allocate again.
    if (m_length < n) {
        auto* block = new uint8_t[n];
        std::memcpy(block, bytes, n);
        delete[] m_block;
        m_block = block;
    } else {
        // The input may overlap this same block, which memcpy does not allow.
        std::memmove(m_block, bytes, n);
    }
    m_length = n;
}

void CByteBuffer::AppendBytes(const uint8_t* bytes, uint32_t n)
{
    if (!bytes || n == 0) {
        return;
    }
    if (m_length == 0) {
        SetBytes(bytes, n);
        return;
    }
    // A buffer of 4 GiB cannot grow further.
    if (n > std::numeric_limits<uint32_t>::max() - m_length) {
        return;
    }
    auto* block = new uint8_t[m_length + n];
    std::memcpy(block, m_block, m_length);
    std::memcpy(block + m_length, bytes, n);
    delete[] m_block;
    m_block = block;
    m_length += n;
}

bool CByteBuffer::LooksWide() const
{
    if (m_length == 0) {
        return false;
    }
    // The bytes 41 00 42 00 give two units, both with a zero second byte, so they count as wide.
    const uint32_t units = std::min<uint32_t>(m_length / 2, 4);
    for (uint32_t i = 0; i < units; ++i) {
        if (m_block[2 * i + 1] != 0) {
            return false;
        }
    }
    return true;
}

bool CByteBuffer::LooksNarrow() const
{
    return m_length != 0 && !LooksWide();
}

uint8_t* CByteBuffer::Narrow()
{
    if (!LooksWide()) {
        return m_block;
    }
    m_length /= 2;
    // Works in place, since the read index 2 * i is never behind the write index i.
    for (size_t i = 0; i < m_length; ++i) {
        m_block[i] = m_block[2 * i];
    }
    if (m_length == 0) {
        delete[] m_block;
        m_block = nullptr;
    }
    return m_block;
}

uint8_t* CByteBuffer::Widen()
{
    if (!LooksNarrow() || m_length > std::numeric_limits<uint32_t>::max() / 2) {
        return m_block;
    }
    auto* block = new uint8_t[2 * size_t(m_length)];
    for (size_t i = 0; i < m_length; ++i) {
        block[2 * i] = m_block[i];
        block[2 * i + 1] = 0;
    }
    delete[] m_block;
    m_block = block;
    m_length *= 2;
    return m_block;
}
