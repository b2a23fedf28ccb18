/*
 * Reads and writes typed values and lists or deletes subkeys of the one key held in m_key, passing
 * each operation on to the shared RegistryStore. The constructors and Child open or create that
 * key without returning whether it worked. Reading a number or a string can also write, as a
 * missing value may be stored with its default. Listing keeps its place in m_enumIndex, so
 * EnumFirstSubKey has to start a walk that EnumNextSubKey carries on.
 */
#include "CQvRegistry.h"

#include "platform/RegistryStore.h"

#include <QByteArray>
#include <QDebug>

#include <cstring>
#include <vector>

namespace {

RegistryStore& Store()
{
    return RegistryStore::Instance();
}

// The bytes of a string value where they lie in the text: UTF-16 with its
// terminator, (characters + 1) * 2 bytes.
QByteArrayView StringBytes(const QString& text)
{
    return QByteArrayView(reinterpret_cast<const char*>(text.utf16()),
                          static_cast<qsizetype>((text.size() + 1) * sizeof(char16_t)));
}

// The view points at the caller's variable, which must outlive the use of the view; the bytes are
// in the machine's own order.
QByteArrayView DwordBytes(const uint32_t& value)
{
    return QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value);
}

// The text of a string value up to its terminator; an odd last byte is the
// low byte of one more character.
CQvString TextOf(const QByteArray& bytes)
{
    // Five bytes give 5 / 2 + 2 = 4 units: the copy fills two and a half, and the zeros left
    // behind them end the text.
    std::vector<char16_t> text(static_cast<size_t>(bytes.size()) / 2 + 2, u'\0');
    std::memcpy(text.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return CQvString(text.data());
}

// Deletes `name` below `parent` with everything below it.
bool DeleteTree(const HKEY& parent, const QString& name)
{
    if (name.isEmpty()) {
        return false;
    }
    HKEY opened;
    if (!Store().OpenChild(parent, name, &opened)) {
        return false;
    }
    QString child;
    // Index 0 is asked for each time, because the child found there is gone once the recursive
    // call succeeds; counting up would pass over children that move down. A child that cannot be
    // deleted stops everything, and those deleted before it stay deleted.
    while (Store().EnumKey(opened, 0, &child)) {
        if (!DeleteTree(opened, child)) {
            return false;
        }
    }
    // Lets go of this handle before the key it stands for is deleted.
    opened = HKEY();
    return Store().DeleteKey(parent, name);
}

} // namespace

CQvRegistry::CQvRegistry(const HKEY& parent, const QString& path, bool create)
{
    if (create) {
        Store().CreateKey(parent, path, &m_key, &m_created);
    } else {
        Store().OpenKey(parent, path, &m_key);
    }
}

CQvRegistry CQvRegistry::Child(const HKEY& parent, const QString& name, bool create)
{
    CQvRegistry registry;
    if (create) {
        Store().CreateChild(parent, name, &registry.m_key, &registry.m_created);
    } else {
        Store().OpenChild(parent, name, &registry.m_key);
    }
    return registry;
}

CQvRegistry::CQvRegistry(const CQvRegistry& other) : m_keyName(other.m_keyName)
{
    if (!Store().CreateKey(other.m_key, other.m_keyName.ToQString(), &m_key, &m_created)) {
        qDebug().noquote() << "CQvRegistry() Copy Constructor: Unable to create subkey: ";
        qDebug().noquote() << m_keyName.ToQString();
        qDebug().noquote() << "\n";
    }
}

CQvRegistry::CQvRegistry(CQvRegistry&& other) noexcept
    : m_key(std::move(other.m_key)), m_created(other.m_created), m_enumIndex(other.m_enumIndex),
      m_keyName(other.m_keyName)
{
    // The source is left with an empty key, so it no longer refers to the one handed over.
    other.m_key = HKEY();
}

CQvRegistry::~CQvRegistry() = default;

uint32_t CQvRegistry::ReadDword(const QString& valueName, uint32_t defaultValue)
{
    QByteArray data;
    // The stored type is not checked, only the size. Shorter data fills the first bytes of a
    // zeroed value, so 34 12 reads as 0x1234 on a little-endian machine; more than four bytes are
    // handled like a missing value.
    if (Store().QueryValue(m_key, valueName, nullptr, &data) && data.size() <= 4) {
        uint32_t value = 0;
        std::memcpy(&value, data.constData(), static_cast<size_t>(data.size()));
        return value;
    }
    // kNoStoreDefault is returned like other defaults but leaves the store unchanged.
    if (defaultValue != kNoStoreDefault) {
        Store().SetValue(m_key, valueName, RegType::Dword, DwordBytes(defaultValue));
    }
    return defaultValue;
}

bool CQvRegistry::WriteDword(const QString& valueName, uint32_t value)
{
    return !valueName.isEmpty() &&
           Store().SetValue(m_key, valueName, RegType::Dword, DwordBytes(value));
}

CQvString CQvRegistry::ReadString(const QString& valueName, const QString* defaultValue)
{
    if (valueName.isEmpty()) {
        return CQvString(u"");
    }
    RegType type = RegType::None;
    QByteArray data;
    if (Store().QueryValue(m_key, valueName, &type, &data)) {
        // A value of another type stays as it is in the store; only a missing one gets the default
        // written.
        if (type != RegType::String) {
            return defaultValue ? CQvString(*defaultValue) : CQvString(u"");
        }
        return TextOf(data);
    }
    if (!defaultValue) {
        return CQvString(u"");
    }
    Store().SetValue(m_key, valueName, RegType::String, StringBytes(*defaultValue));
    return CQvString(*defaultValue);
}

bool CQvRegistry::WriteString(const QString& valueName, const QString& text)
{
    return !valueName.isEmpty() &&
           Store().SetValue(m_key, valueName, RegType::String, StringBytes(text));
}

bool CQvRegistry::ReadBinary(const QString& valueName, void* buffer, uint32_t* size)
{
    if (!size) {
        // Without a size the call only asks whether the value exists, and passing a buffer as well
        // makes it fail.
        return !buffer && Store().QueryValue(m_key, valueName, nullptr, nullptr);
    }
    if (*size > 0 && !buffer) {
        return false;
    }
    QByteArray data;
    if (!Store().QueryValue(m_key, valueName, nullptr, &data)) {
        return false;
    }
    const auto count = static_cast<uint32_t>(data.size());
    // Decided before *size is overwritten with the stored length. With 10 bytes stored and room
    // for 4, the buffer stays untouched, *size becomes 10 and the result is false. A null buffer
    // with *size 0 also gets the 10, but with true, so a caller can ask for the length first.
    const bool fits = count <= *size;
    if (fits && buffer) {
        std::memcpy(buffer, data.constData(), count);
    }
    *size = count;
    return fits || !buffer;
}

bool CQvRegistry::WriteBinary(const QString& valueName, const void* bytes, uint32_t count)
{
    if (count > 0 && !bytes) {
        return false;
    }
    return Store().SetValue(m_key, valueName, RegType::Binary,
                            QByteArrayView(static_cast<const char*>(bytes), qsizetype{count}));
}

bool CQvRegistry::DeleteValue(const QString& valueName)
{
    return Store().DeleteValue(m_key, valueName);
}

bool CQvRegistry::SubKeyExists(const QString& name)
{
    HKEY opened;
    return Store().OpenChild(m_key, name, &opened);
}

bool CQvRegistry::EnumFirstSubKey(CQvString& name)
{
    m_enumIndex = 0;
    return FetchSubKey(name);
}

bool CQvRegistry::EnumNextSubKey(CQvString& name)
{
    // Advances even after a fetch that found nothing, so only EnumFirstSubKey goes back to the
    // start.
    ++m_enumIndex;
    return FetchSubKey(name);
}

bool CQvRegistry::FetchSubKey(CQvString& name)
{
    QString found;
    if (!Store().EnumKey(m_key, m_enumIndex, &found)) {
        name.Assign(u"");
        return false;
    }
    name = CQvString(found);
    return true;
}

bool CQvRegistry::DeleteSubKey(const QString& name)
{
    return DeleteTree(m_key, name);
}
