/*
 * Checks the list of shop items: appending, walking by position, removing and finding by name. The
 * list holds its own copies, and the positions that AddTail returns lead straight to them. Names
 * walks from the head to End, so the checks of order depend on GetNext as well.
 */
#include "core/CShopItemList.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Items without a catalogue entry, so that the list is tested on its own.
CShopItem Named(const QString& name)
{
    CShopItem item;
    item.SetName(name);
    return item;
}

QStringList Names(CShopItemList& list)
{
    QStringList names;
    // GetNext returns the item at the position and moves the position on, so the loop has no step
    // of its own.
    for (auto position = list.GetHeadPosition(); position != list.End();) {
        names << list.GetNext(position).GetName();
    }
    return names;
}

} // namespace

TEST(CShopItemList, AddTailAppendsCopies)
{
    CShopItemList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHeadPosition(), list.End());

    CShopItem milk = Named("Milk");
    const auto position = list.AddTail(milk);
    list.AddTail(Named("Eggs"));
    milk.SetName("Changed");
    EXPECT_EQ(position->GetName(), "Milk");
    EXPECT_EQ(Names(list), (QStringList{"Milk", "Eggs"}));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(CShopItemList, Removing)
{
    CShopItemList list;
    list.AddTail(Named("A"));
    const auto b = list.AddTail(Named("B"));
    list.AddTail(Named("C"));
    list.AddTail(Named("D"));

    list.RemoveAt(b);
    EXPECT_EQ(Names(list), (QStringList{"A", "C", "D"}));
    // End stands for no item, and removing there changes nothing.
    list.RemoveAt(list.End());
    EXPECT_EQ(list.GetCount(), 3);

    const CShopItem head = list.RemoveHead();
    EXPECT_EQ(head.GetName(), "A");
    EXPECT_EQ(Names(list), (QStringList{"C", "D"}));

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.RemoveHead().GetName(), "") << "an empty list gives an empty item";
}

TEST(CShopItemList, FindItemIgnoresLetterCase)
{
    CShopItemList list;
    list.AddTail(Named("Milk"));
    list.AddTail(Named("\u00c9clair"));
    const auto second = list.AddTail(Named("MILK"));
    // The quantity tells the two milk items apart, as a new item has 1.
    second->SetQuantity(5.0f);

    struct Case
    {
        QString name;
        QString found; // empty for none
    };
    const Case cases[] = {
        {"milk", "Milk"}, {"MILK", "Milk"}, {"\u00e9CLAIR", "\u00c9clair"},
        {"Milk ", ""},    {"Mil", ""},      {"", ""},
    };
    for (const Case& c : cases) {
        const CShopItem* item = list.FindItem(c.name);
        EXPECT_EQ(item ? item->GetName() : QString(), c.found) << c.name.toStdString();
    }
    EXPECT_EQ(list.FindItem("milk")->GetQuantity(), 1.0f) << "the first from the head";
    // Compares addresses: the result points at the item in the list, not at a copy.
    EXPECT_EQ(list.FindItem("milk"), &*list.GetHeadPosition());
}
