/*
 * Checks that the Items key is the same node while it exists and a new one after a deletion or a
 * reopening of the store, after which a handle from before no longer names a key.
 */
#include "core/ItemsKey.h"
#include "core/CQvRegistry.h"

#include "FreshStore.h"

#include <gtest/gtest.h>

namespace {

const QString kPelmora = "Software\\Kestrune\\Pelmora";

using ItemsKeyTest = FreshStore;

// Whether `key` is the Items key that the path opens now.
bool IsTheItemsKey(const HKEY& key)
{
    HKEY opened;
    // Opening alone is not enough: the path may lead to a new key while the given handle still
    // names the deleted node.
    return RegistryStore::Instance().OpenKey(HKEY_LOCAL_MACHINE, ItemsKey::kPath, &opened) &&
           opened.Node() == key.Node();
}

TEST_F(ItemsKeyTest, CreatesTheKeyAndOpensItAgainAfterItWentAway)
{
    const HKEY first = ItemsKey::Get();
    EXPECT_TRUE(IsTheItemsKey(first));
    EXPECT_EQ(ItemsKey::Get().Node(), first.Node()) << "kept while the key is there";

    ASSERT_TRUE(CQvRegistry(HKEY_LOCAL_MACHINE, kPelmora).DeleteSubKey("Items"));
    EXPECT_FALSE(RegistryStore::Instance().KeyExists(first));
    const HKEY second = ItemsKey::Get();
    EXPECT_TRUE(IsTheItemsKey(second));
    EXPECT_NE(second.Node(), first.Node());

    Reopen();
    EXPECT_FALSE(RegistryStore::Instance().KeyExists(second));
    EXPECT_TRUE(IsTheItemsKey(ItemsKey::Get()));
}

} // namespace
