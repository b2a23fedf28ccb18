#include "ShoppingTips.h"

#include "CPalmDatabase.h"

#include "platform/DataPaths.h"
#include "platform/SystemCodePage.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kFirstIndexRecord = 1001;
constexpr uint32_t kTitleSize = 32;
constexpr uint32_t kIndexRecordSize = kTitleSize + 4;

// The 8-bit text from `bytes` up to its NUL, or up to `length` without one.
QString TextUpToNul(const uint8_t* bytes, uint32_t length)
{
    const void* nul = length > 0 ? std::memchr(bytes, 0, length) : nullptr;
    const uint32_t size = nul ? uint32_t(static_cast<const uint8_t*>(nul) - bytes) : length;
    return SystemCodePage::ToUnicode(QByteArrayView(bytes, size));
}

} // namespace

namespace ShoppingTips {

QString FilePath()
{
    return DataPaths::MapDevicePath(
        QStringLiteral("\\Program Files\\Thriftwell\\Ledgerly Shopping Tips.PDB"));
}

bool Load(const QString& path, TipMap& tips)
{
    CPalmDatabase database;
    if (!database.ReadFile(path)) {
        return false;
    }
    tips.clear();
    ReadTips(database, tips);
    return true;
}

void ReadTips(const CPalmDatabase& database, TipMap& tips)
{
    for (uint32_t id = kFirstIndexRecord;; ++id) {
        const CPalmRecord* index = database.FindRecord(id);
        if (!index) {
            return;
        }
        if (index->GetLength() < kIndexRecordSize) {
            continue;
        }
        const CPalmRecord* text =
            database.FindRecord(qFromBigEndian<uint32_t>(index->GetData() + kTitleSize));
        const QString title = TextUpToNul(index->GetData(), kTitleSize).toUpper();
        if (text && !title.isEmpty()) {
            tips.insert(title, TextUpToNul(text->GetData(), text->GetLength()));
        }
    }
}

const QString* Find(const TipMap& tips, const QString& name)
{
    // Upper-casing never shortens a text, so a name longer than every title
    // has no tip; asking that first spares upper-casing a huge name.
    const qsizetype length = name.size();
    if (std::none_of(tips.keyBegin(), tips.keyEnd(),
                     [length](const QString& title) { return title.size() >= length; })) {
        return nullptr;
    }
    const auto found = tips.constFind(name.toUpper());
    return found == tips.cend() ? nullptr : &*found;
}

} // namespace ShoppingTips
