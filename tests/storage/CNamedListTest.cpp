/*
 * Exercises CNamedList, which keeps each name of a list as a subkey of that list's registry key.
 * The tests change a list through the class and look at the keys directly, or prepare keys
 * directly and then use the class, so both views have to agree. They count on starting from a
 * store without names in these lists.
 */
#include "FreshStore.h"

#include "core/CQvRegistry.h"
#include "storage/CNamedList.h"
#include "storage/SubKeyNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kRoot = QStringLiteral("Software\\Kestrune\\Pelmora");

class CNamedListTest : public FreshStore
{
protected:
    // Opens the list's key without going through CNamedList, so a test can see what was really
    // stored.
    static CQvRegistry ListKey(const QString& listName)
    {
        return CQvRegistry(HKEY_LOCAL_MACHINE, kRoot + u'\\' + listName);
    }
    static QStringList KeyNames(const QString& listName) { return SubKeyNames(ListKey(listName)); }
};

} // namespace

TEST_F(CNamedListTest, AddsNamesAsTypedAndKeepsTheCaseOfOneThatExists)
{
    CNamedList units(CNamedList::kUnits);
    // The blanks around bag are part of the name and aren't trimmed.
    EXPECT_EQ(units.Add(QStringLiteral(" bag ")), CNamedList::AddResult::Added);
    EXPECT_EQ(units.Add(QStringLiteral("Litre")), CNamedList::AddResult::Added);
    // Found ignoring case, and the spelling stored first stays: the keys below hold Litre, not
    // LITRE.
    EXPECT_EQ(units.Add(QStringLiteral("LITRE")), CNamedList::AddResult::Existed);
    // A backslash normally separates registry keys, but here it must stay inside one name and not
    // create b below a.
    EXPECT_EQ(units.Add(QStringLiteral("a\\b")), CNamedList::AddResult::Added);
    EXPECT_EQ(units.Add(QString()), CNamedList::AddResult::Refused);
    EXPECT_EQ(KeyNames(CNamedList::kUnits), (QStringList{" bag ", "a\\b", "Litre"}));
}

TEST_F(CNamedListTest, NamesAreSortedIgnoringLetterCase)
{
    CNamedList categories(CNamedList::kCategories);
    // Added out of order on purpose. A plain comparison by character code would put Dairy and
    // Frozen before bakery.
    for (const char* name : {"produce", "Dairy", "bakery", "Frozen"}) {
        categories.Add(QString::fromLatin1(name));
    }
    EXPECT_EQ(categories.Names(), (QStringList{"bakery", "Dairy", "Frozen", "produce"}));
    // A list to which nothing was added gives no names.
    EXPECT_TRUE(CNamedList(QStringLiteral("Locations")).Names().isEmpty());
}

TEST_F(CNamedListTest, RemoveDeletesTheNameWithEverythingBelowItAndKeepsTheListsValues)
{
    CQvRegistry list = ListKey(CNamedList::kCategories);
    list.WriteString(QStringLiteral("Last Category"), QStringLiteral("Dairy"));
    CQvRegistry dairy = CQvRegistry::Child(list.GetKey(), QStringLiteral("Dairy"));
    // The returned object is dropped, as the call is made just to create the key. It gives Dairy a
    // subkey, so Remove has to delete a whole branch.
    CQvRegistry::Child(dairy.GetKey(), QStringLiteral("Below"));
    CQvRegistry::Child(list.GetKey(), QStringLiteral("Produce"));

    CNamedList categories(CNamedList::kCategories);
    EXPECT_TRUE(categories.Remove(QStringLiteral("dairy")));
    // A name that isn't in the list is reported as false.
    EXPECT_FALSE(categories.Remove(QStringLiteral("Bakery")));
    EXPECT_EQ(KeyNames(CNamedList::kCategories), QStringList{"Produce"});
    // The value belongs to the list's key, not to the removed subkey, so it survives even though
    // it still names Dairy.
    EXPECT_EQ(list.ReadString(QStringLiteral("Last Category"), nullptr).ToQString(),
              QStringLiteral("Dairy"));
}

TEST_F(CNamedListTest, LocationsRefuseTheCharactersOfTheCategoriesTextAndNoListTakesLongNames)
{
    using Refusal = CNamedList::Refusal;
    struct Case
    {
        QString list;
        QString name;
        Refusal refusal;
    };
    // Locations are written into the categories text in parentheses between plus signs, as in
    // +*(03)+Dairy+, so these three characters would break it; commas and quotes do no harm there.
    // The other lists accept them. For length, 255 characters is the last accepted and 256 the
    // first refused.
    const std::vector<Case> cases{
        {CNamedList::kLocations, QStringLiteral("Deli"), Refusal::None},
        {CNamedList::kLocations, QStringLiteral("Deli+"), Refusal::BreaksCategoriesText},
        {CNamedList::kLocations, QStringLiteral("(03"), Refusal::BreaksCategoriesText},
        {CNamedList::kLocations, QStringLiteral("Aisle 3)"), Refusal::BreaksCategoriesText},
        {CNamedList::kLocations, QStringLiteral("A, \"b\""), Refusal::None},
        {CNamedList::kCategories, QStringLiteral("Fish (fresh)"), Refusal::None},
        {CNamedList::kUnits, QStringLiteral("a+b"), Refusal::None},
        {CNamedList::kUnits, QString(255, u'x'), Refusal::None},
        {CNamedList::kUnits, QString(256, u'x'), Refusal::TooLong},
        {CNamedList::kLocations, QString(10000, u'x'), Refusal::TooLong},
    };
    for (const Case& c : cases) {
        // Shortens the 10000-character name to 20 in failure messages.
        SCOPED_TRACE((c.list + u' ' + c.name.left(20)).toStdString());
        CNamedList list(c.list);
        EXPECT_EQ(list.Check(c.name), c.refusal);
        // Add must reach the same verdict as Check. Added, not Existed, also shows that Check
        // stored nothing; this needs every accepted name to be new to its list.
        EXPECT_EQ(list.Add(c.name), c.refusal == Refusal::None ? CNamedList::AddResult::Added
                                                               : CNamedList::AddResult::Refused);
        EXPECT_EQ(KeyNames(c.list).contains(c.name), c.refusal == Refusal::None);
        // Refusal::None is the case without a message for the user.
        EXPECT_EQ(CNamedList::RefusalText(c.refusal).isEmpty(), c.refusal == Refusal::None);
    }
    EXPECT_TRUE(CNamedList::RefusalText(Refusal::TooLong).contains(QStringLiteral("255")));
}
