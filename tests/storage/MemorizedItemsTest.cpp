/*
 * Checks that memorized items are listed by name and that deleting them removes their registry
 * keys. The tests write item keys directly, call Names or Delete, and then look at the keys again.
 */
#include "FreshStore.h"

#include "core/CQvRegistry.h"
#include "storage/MemorizedItems.h"

#include <gtest/gtest.h>

namespace {

const QString kItems = QStringLiteral("Software\\Kestrune\\Pelmora\\Items");

class MemorizedItemsTest : public FreshStore
{
protected:
    static void Memorize(const QString& name)
    {
        const CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        // Without a third argument Child creates the key if it is missing.
        CQvRegistry item = CQvRegistry::Child(items.GetKey(), name);
        item.WriteDword(QStringLiteral("Price"), 199);
        item.WriteString(QStringLiteral("Categories"), QStringLiteral("+*(03)+Dairy+"));
    }
    static bool IsMemorized(const QString& name)
    {
        CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
        return items.SubKeyExists(name);
    }
};

} // namespace

TEST_F(MemorizedItemsTest, NamesAreEveryItemKeySortedIgnoringLetterCase)
{
    EXPECT_TRUE(MemorizedItems::Names().isEmpty());
    for (const char* name : {"milk", "Bread", "apples", "Zucchini"}) {
        Memorize(QString::fromLatin1(name));
    }
    // A plain comparison of characters would put "Bread" and "Zucchini" before "apples".
    EXPECT_EQ(MemorizedItems::Names(), (QStringList{"apples", "Bread", "milk", "Zucchini"}));
}

TEST_F(MemorizedItemsTest, DeleteRemovesTheKeysWithTheirValuesAndCountsThem)
{
    for (const char* name : {"Milk", "Bread", "Eggs"}) {
        Memorize(QString::fromLatin1(name));
    }
    // "eggs" matches the key "Eggs", and the unknown name is skipped without being counted, which
    // gives 2.
    EXPECT_EQ(MemorizedItems::Delete({"Milk", "eggs", "Not there"}), 2);
    EXPECT_EQ(MemorizedItems::Names(), QStringList{"Bread"});
    EXPECT_FALSE(IsMemorized(QStringLiteral("Eggs")));
    // A key made again under the old name holds none of the old values.
    CQvRegistry items(HKEY_LOCAL_MACHINE, kItems);
    CQvRegistry milk = CQvRegistry::Child(items.GetKey(), QStringLiteral("Milk"));
    // The fallback is returned only when the value is absent; a leftover price would read as 199.
    EXPECT_EQ(milk.ReadDword(QStringLiteral("Price"), CQvRegistry::kNoStoreDefault),
              CQvRegistry::kNoStoreDefault);
}
