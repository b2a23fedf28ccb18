/*
 * Builds blocks of named, typed values with With and Without, which return the changed block
 * instead of altering their argument, and reads them back through Reader and Find. Name matching
 * is measured against Qt's own case-insensitive comparison, so the two must agree even on unusual
 * characters. The last test damages a good block byte by byte and expects IsWellFormed to notice.
 */
#include "platform/ValueBlob.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

struct Value
{
    QString name;
    RegType type;
    QByteArray data;
};

// Lists the values in block order. Next returning false ends the loop, and Malformed is asked
// afterwards so that a block that breaks off isn't taken for a shorter one.
QList<Value> ValuesOf(const QByteArray& block)
{
    QList<Value> values;
    ValueBlob::Reader reader(block);
    ValueBlob::Entry entry;
    while (reader.Next(&entry)) {
        values.append({entry.name.toString(), entry.type, entry.data.toByteArray()});
    }
    EXPECT_FALSE(reader.Malformed());
    return values;
}

// Copies the four bytes in the machine's own order; the array owns them, so the parameter's
// address isn't kept.
QByteArray Dword(uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

} // namespace

TEST(ValueBlobTest, SetsFindsAndRemovesValues)
{
    QByteArray block;
    block = ValueBlob::With(block, "Price", RegType::Dword, Dword(99));
    // The explicit length is needed because the data contains zero bytes: 10 bytes make four
    // letters and a terminator of two bytes each.
    block = ValueBlob::With(block, "Unit", RegType::String, QByteArray("e\0a\0c\0h\0\0\0", 10));
    block = ValueBlob::With(block, "", RegType::Binary, QByteArray());
    // Lengths of 301, 10 and 1 are no multiples of 4, yet the block's size must stay one.
    block = ValueBlob::With(block, "Ünïcödé", RegType::Binary, QByteArray(301, '\xab'));
    block = ValueBlob::With(block, "PRICE", RegType::String, QByteArray("x", 1));
    EXPECT_TRUE(ValueBlob::IsWellFormed(block));
    EXPECT_EQ(block.size() % 4, 0);

    const QList<Value> values = ValuesOf(block);
    // Five calls leave four values, since PRICE replaces Price.
    ASSERT_EQ(values.size(), 4);
    // Set again under another case: same place, name as first written.
    EXPECT_EQ(values[0].name, "Price");
    EXPECT_EQ(values[0].type, RegType::String);
    EXPECT_EQ(values[0].data, QByteArray("x", 1));
    EXPECT_EQ(values[1].data.size(), 10);
    EXPECT_EQ(values[2].name, "");
    EXPECT_TRUE(values[2].data.isEmpty());
    EXPECT_EQ(values[3].name, "Ünïcödé");
    EXPECT_EQ(values[3].data, QByteArray(301, '\xab'));

    ValueBlob::Entry entry;
    ASSERT_TRUE(ValueBlob::Find(block, "üNÏCÖDÉ", &entry));
    EXPECT_EQ(entry.data.size(), 301);
    // A beginning of a stored name is no match.
    EXPECT_FALSE(ValueBlob::Find(block, "Pric", &entry));

    block = ValueBlob::Without(block, "unit");
    EXPECT_FALSE(ValueBlob::Find(block, "Unit", &entry));
    EXPECT_EQ(ValuesOf(block).size(), 3);
    // Removing a name that isn't there gives back an equal block.
    EXPECT_EQ(ValueBlob::Without(block, "missing"), block);
}

TEST(ValueBlobTest, NamesMatchAsQtComparesThemIgnoringCase)
{
    struct Case
    {
        QString stored;
        QString asked;
    };
    const Case cases[] = {
        {"Price", "price"},
        {"PRICE", "pRiCe"},
        {"Price", "Prices"},
        {"Price", "Pric"},
        {"a[@", "A{`"},
        {"Straße", "STRASSE"},
        {"key", "\u212Aey"},
        {"Été", "éTÉ"},
        {"\U00010400x", "\U00010428X"},
        {"One Time", "one time"},
        {"Categories", "Kategories"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QByteArray block = ValueBlob::With({}, c.stored, RegType::Dword, Dword(1));
        ValueBlob::Entry entry;
        EXPECT_EQ(ValueBlob::Find(block, c.asked, &entry),
                  QStringView(c.stored).compare(c.asked, Qt::CaseInsensitive) == 0)
            << c.stored.toStdString() << " / " << c.asked.toStdString();
    }
    // Every single unit between two letters, against its upper-case form.
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // The range includes zero and lone surrogates. ASSERT ends the loop at the first mismatch
        // instead of reporting thousands.
        const QChar c{char16_t(unit)};
        const QString stored = u'x' + QString(c) + u'y';
        const QString asked = u'X' + QString(c.toUpper()) + u'Y';
        const QByteArray block = ValueBlob::With({}, stored, RegType::Dword, Dword(1));
        ValueBlob::Entry entry;
        ASSERT_EQ(ValueBlob::Find(block, asked, &entry),
                  QStringView(stored).compare(asked, Qt::CaseInsensitive) == 0)
            << unit;
    }
}

TEST(ValueBlobTest, RejectsMalformedBlocks)
{
    const QByteArray block = ValueBlob::With({}, "Price", RegType::Dword, Dword(99));
    EXPECT_TRUE(ValueBlob::IsWellFormed(block));
    EXPECT_TRUE(ValueBlob::IsWellFormed(QByteArray()));
    // Cut anywhere inside the value, the block is not whole.
    for (qsizetype cut = 1; cut < block.size(); ++cut) {
        EXPECT_FALSE(ValueBlob::IsWellFormed(block.left(cut))) << cut;
    }
    // A name or data length beyond the end.
    QByteArray longName = block;
    // This and the writes below hit fixed offsets inside the length fields, so a new block layout
    // needs new offsets here.
    longName[3] = '\x7f';
    EXPECT_FALSE(ValueBlob::IsWellFormed(longName));
    QByteArray longData = block;
    // Claims 9 bytes of data where the value has 4.
    longData[8] = '\x09';
    EXPECT_FALSE(ValueBlob::IsWellFormed(longData));
    QByteArray hugeData = block;
    hugeData[11] = '\xff';
    EXPECT_FALSE(ValueBlob::IsWellFormed(hugeData));
}
