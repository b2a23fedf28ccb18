// Any bytes as the values block of a registry key: walking it never reads
// outside it, and setting or removing a value in a well-formed block gives a
// well-formed block that holds exactly what was asked.
#include "platform/ValueBlob.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray block(reinterpret_cast<const char*>(bytes), qsizetype(size));
    ValueBlob::Reader reader(block);
    ValueBlob::Entry entry;
    QString firstName;
    qsizetype count = 0;
    while (reader.Next(&entry)) {
        if (count++ == 0) {
            firstName = entry.name.toString();
        }
    }
    const bool wellFormed = ValueBlob::IsWellFormed(block);
    Check(wellFormed == !reader.Malformed());
    if (!wellFormed) {
        return 0;
    }
    const QString name = firstName.isEmpty() ? QStringLiteral("Price") : firstName;
    const QByteArray data("\x01\x02\x03", 3);
    const QByteArray with = ValueBlob::With(block, name, RegType::Binary, data);
    Check(ValueBlob::IsWellFormed(with));
    Check(ValueBlob::Find(with, name, &entry) && entry.type == RegType::Binary &&
          entry.data == data);
    const QByteArray without = ValueBlob::Without(with, name);
    Check(ValueBlob::IsWellFormed(without));
    return 0;
}
