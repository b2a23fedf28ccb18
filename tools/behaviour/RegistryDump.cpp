/*
 * Walks the registry store from two root keys and appends everything to one string. For each key
 * the values are written first, then each subkey's name followed by its own contents, two blanks
 * deeper. The caller's naming function sees a value's data before it is formatted, so bytes that
 * change between runs can be replaced by a fixed text.
 */
#include "RegistryDump.h"

#include "platform/RegNode.h"
#include "platform/RegistryStore.h"
#include "platform/ValueBlob.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

QString Quoted(QStringView text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

// Data whose size does not fit its type falls through to the hex form, so no byte is lost. The
// bytes 05 00 00 00 as a Dword give "dword 0x00000005", while three bytes are shown as hex.
QString DataText(const ValueBlob::Entry& entry)
{
    const QByteArrayView data = entry.data;
    if (entry.type == RegType::Dword && data.size() == 4) {
        return QStringLiteral("dword 0x%1")
            .arg(qFromLittleEndian<uint32_t>(data.data()), 8, 16, QLatin1Char('0'));
    }
    if (entry.type == RegType::String && data.size() % 2 == 0) {
        // The terminator stays in: a string stored without one differs.
        const QStringView units(reinterpret_cast<const char16_t*>(data.data()), data.size() / 2);
        return QStringLiteral("string ") + Quoted(units);
    }
    return QStringLiteral("type %1 hex %2")
        .arg(static_cast<uint32_t>(entry.type))
        .arg(QString::fromLatin1(data.toByteArray().toHex()));
}

void DumpValues(const RegNode& node, const QString& indent, const RegistryDump::DataNames& names,
                QString* out)
{
    std::vector<ValueBlob::Entry> entries;
    ValueBlob::Reader reader(node.Values());
    for (ValueBlob::Entry entry; reader.Next(&entry);) {
        entries.push_back(entry);
    }
    // Values keep no order the user could see: by name, as a registry editor shows them.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names equal but for case are ordered by exact comparison, "Name" before "name", as
        // std::sort promises no order for equal elements.
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    for (const ValueBlob::Entry& entry : entries) {
        const QString named = names(entry.data.toByteArray());
        *out += indent + Quoted(entry.name) + QStringLiteral(" = ") +
                (named.isEmpty() ? DataText(entry) : named) + u'\n';
    }
    // Known once the reader has run to its end; entries read before the damage are already listed
    // above this line.
    if (reader.Malformed()) {
        *out += indent + QStringLiteral("(malformed values)\n");
    }
}

void DumpKey(const HKEY& key, const QString& indent, const RegistryDump::DataNames& names,
             QString* out)
{
    RegistryStore& store = RegistryStore::Instance();
    // Asked first, so that the store brings the key up to date before its values are read.
    const uint32_t count = store.SubKeyCount(key);
    DumpValues(*key.Node(), indent + QStringLiteral("  "), names, out);
    for (uint32_t i = 0; i < count; ++i) {
        QString name;
        HKEY child;
        // A subkey that fails leaves a line with its index, and the walk goes on with the next
        // one.
        if (!store.EnumKey(key, i, &name) || !store.OpenChild(key, name, &child)) {
            *out += indent + QStringLiteral("  (subkey %1 unreadable)\n").arg(i);
            continue;
        }
        *out += indent + QStringLiteral("  [") + Quoted(name) + QStringLiteral("]\n");
        DumpKey(child, indent + QStringLiteral("  "), names, out);
    }
}

} // namespace

namespace RegistryDump {

// Root titles stand unindented, with their values and subkeys two blanks in.
QString Dump(const DataNames& names)
{
    QString out;
    for (const auto& [root, title] : {std::pair{HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                                      std::pair{HKEY_CURRENT_USER, "HKEY_CURRENT_USER"}}) {
        out += QStringLiteral("[%1]\n").arg(QLatin1String(title));
        DumpKey(HKEY(root), QString(), names, &out);
    }
    return out;
}

} // namespace RegistryDump
