#pragma once

#include <QString>

#include <cstdint>

// An owned, zero-terminated UTF-16 buffer that grows in steps of sixteen
// characters; the string type of the registry, picture, database and Palm
// file classes.
class CQvString
{
public:
    CQvString(const char16_t* text = nullptr);
    // Always holds a text: a null QString gives an empty one.
    explicit CQvString(const QString& text);
    CQvString(const CQvString& other);
    CQvString& operator=(const CQvString& other);
    virtual ~CQvString();

    void Assign(const char16_t* text);
    void Reserve(uint32_t n);
    const char16_t* Append(const char16_t* text);
    CQvString Left(uint32_t n) const;
    char16_t* GetBuffer(uint32_t n);
    uint32_t ReleaseBuffer(int32_t n = -1);
    void MakeUpper();
    bool EqualsNoCase(const char16_t* text) const;

    const char16_t* GetText() const { return m_text; }
    uint32_t GetLength() const { return m_length; }
    uint32_t GetCapacity() const { return m_capacity; }

    QString ToQString() const;

private:
    char16_t* m_text = nullptr;
    uint32_t m_length = 0;
    uint32_t m_capacity = 0;
};
