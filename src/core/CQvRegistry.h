#pragma once

#include "CQvString.h"

#include "platform/Registry.h"

#include <QString>

#include <cstdint>

// One open registry key with typed reads that store their default when a value
// is missing, typed writes, subkey enumeration and recursive delete.
class CQvRegistry
{
public:
    // Reads with this default never write; for keys of other programs.
    static constexpr uint32_t kNoStoreDefault = 0xDEF0;

    // Opens `path` (components separated by backslashes) below `parent`,
    // creating what is missing when `create` is set. A failure leaves the
    // key null, and every later operation fails.
    CQvRegistry(const HKEY& parent, const QString& path, bool create = true);
    // Opens the one subkey called `name` below `parent`: the name is never
    // split, so user-given names with a backslash stay one key.
    static CQvRegistry Child(const HKEY& parent, const QString& name, bool create = true);

    CQvRegistry(const CQvRegistry& other);
    CQvRegistry(CQvRegistry&& other) noexcept;
    CQvRegistry& operator=(const CQvRegistry&) = delete;
    virtual ~CQvRegistry();

    const HKEY& GetKey() const { return m_key; }
    bool IsOpen() const { return !m_key.IsNull(); }
    // What key creation reported: true when the key was created new.
    bool WasCreated() const { return m_created; }

    uint32_t ReadDword(const QString& valueName, uint32_t defaultValue);
    bool WriteDword(const QString& valueName, uint32_t value);
    // `defaultValue` nullptr means none.
    CQvString ReadString(const QString& valueName, const QString* defaultValue);
    CQvString ReadString(const QString& valueName, const QString& defaultValue)
    {
        return ReadString(valueName, &defaultValue);
    }
    bool WriteString(const QString& valueName, const QString& text);
    // Reads at most *size bytes into buffer; *size receives the value's byte count.
    bool ReadBinary(const QString& valueName, void* buffer, uint32_t* size);
    bool WriteBinary(const QString& valueName, const void* bytes, uint32_t count);
    bool DeleteValue(const QString& valueName);

    bool SubKeyExists(const QString& name);
    bool EnumFirstSubKey(CQvString& name);
    bool EnumNextSubKey(CQvString& name);
    // Deletes the subkey with everything below it.
    bool DeleteSubKey(const QString& name);

private:
    CQvRegistry() = default;
    // The name of the subkey at the enumeration index.
    bool FetchSubKey(CQvString& name);

    HKEY m_key;
    bool m_created = false;
    uint32_t m_enumIndex = 0;
    CQvString m_keyName;
};
