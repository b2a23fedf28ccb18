/*
 * Checks how a category name is cleaned and how the list of names keeps its order. Each text goes
 * through both the constructor and Set, which must agree.
 */
#include "core/CCategoryName.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(CCategoryName, CleansOnConstructionAndSet)
{
    struct Case
    {
        QString text;
        QString name;
    };
    // Commas, tabs and line breaks go from inside a name too, as in "Bak,ery", while inner spaces
    // stay, as in "Health & Beauty".
    const Case cases[] = {
        {" Dairy+Fresh ", "DairyFresh"},
        {"Produce", "Produce"},
        {"\t\r\n\v\f Frozen \f\v\n\r\t", "Frozen"},
        {"'Meat'", "Meat"},
        {"\"Deli\"", "Deli"},
        {"Bak,ery", "Bakery"},
        {"Pet\tFood\r", "PetFood"},
        {u"Fro\0zen\nFish"_qs, "FrozenFish"},
        {"Health & Beauty", "Health & Beauty"},
        {"Dairy '", "Dairy"}, // the removed quote uncovers a space
        {"+ Snacks +", "Snacks"},
        {"+++", ""},
        {"", ""},
        {"   ", ""},
        {"Caf\u00e9 \\ Bar", "Caf\u00e9 \\ Bar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCategoryName(c.text).GetName(), c.name) << c.text.toStdString();
        // Starting from another name shows that Set replaces it even when the cleaned text is
        // empty.
        CCategoryName name(QString("old"));
        name.Set(c.text);
        EXPECT_EQ(name.GetName(), c.name) << c.text.toStdString();
    }
}

TEST(CCategoryName, NoneChangesNothing)
{
    EXPECT_EQ(CCategoryName().GetName(), "");
    CCategoryName name(QString("Dairy"));
    // Null keeps the old name, whereas the empty text in the table above clears it.
    name.Set(nullptr);
    EXPECT_EQ(name.GetName(), "Dairy");

    CCategoryName copy(name);
    CCategoryName assigned;
    assigned = name;
    EXPECT_EQ(copy.GetName(), "Dairy");
    EXPECT_EQ(assigned.GetName(), "Dairy");
}

TEST(CCategoryNameList, KeepsInsertionOrder)
{
    CCategoryNameList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHeadPosition(), list.End());

    list.AddTail(CCategoryName(QString("B")));
    // The position stays usable after the later AddHead, and C is inserted before it.
    const auto d = list.AddTail(CCategoryName(QString("D")));
    list.AddHead(CCategoryName(QString("A")));
    const auto c = list.InsertBefore(d, CCategoryName(QString("C")));
    // Inserting before End() puts the name at the head, not at the tail.
    list.InsertBefore(list.End(), CCategoryName(QString("Start")));
    EXPECT_EQ(c->GetName(), "C");

    QStringList walked;
    // GetNext returns the name at the position and moves the position on, so the loop has no step
    // of its own.
    for (auto position = list.GetHeadPosition(); position != list.End();) {
        walked << list.GetNext(position).GetName();
    }
    EXPECT_EQ(walked, QStringList({"Start", "A", "B", "C", "D"}));
    EXPECT_EQ(list.GetCount(), 5);

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
}
