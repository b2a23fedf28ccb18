/*
 * Exercises CQvRegistry on top of RegistryStore: opening and creating keys, typed reads and
 * writes, enumeration, deletion and copying. Put and Query go to the store directly, past the
 * class's own read and write methods, so the two sides are checked independently. Reading can also
 * write, since ReadDword and ReadString may store their default; the table tests therefore compare
 * what the store holds after each read as well as the value returned.
 */
#include "FreshStore.h"

#include "core/CQvRegistry.h"
#include "platform/RegistryStore.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const QString kRoot = QStringLiteral("Software\\Kestrune\\Test");

// A value as the store holds it. The defaults describe a missing value, so {} in a table below
// expects that nothing is stored.
struct Stored
{
    bool exists = false;
    RegType type = RegType::None;
    QByteArray data;
};

Stored Query(const CQvRegistry& reg, const QString& name)
{
    Stored stored;
    stored.exists =
        RegistryStore::Instance().QueryValue(reg.GetKey(), name, &stored.type, &stored.data);
    return stored;
}

// The bytes in the machine's own order, just as they lie in memory.
QByteArray Dword(uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

// The terminator is included, as utf16() ends its text with one: "Milk" gives (4 + 1) * 2 = 10
// bytes.
QByteArray Utf16z(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}

// ASSERT_TRUE needs a function returning void. Its failure leaves only this function, not the test
// that called it.
void Put(const CQvRegistry& reg, const QString& name, RegType type, const QByteArray& data)
{
    ASSERT_TRUE(RegistryStore::Instance().SetValue(reg.GetKey(), name, type, data));
}

// Leaves the value missing (type None) or holding these bytes.
void Reset(CQvRegistry& reg, const QString& name, RegType type, const QByteArray& data)
{
    // Clears what the case before left under the name. The result is ignored because the value may
    // well be missing.
    reg.DeleteValue(name);
    if (type != RegType::None) {
        Put(reg, name, type, data);
    }
}

void ExpectStored(const CQvRegistry& reg, const QString& name, const Stored& expected)
{
    const Stored stored = Query(reg, name);
    EXPECT_EQ(stored.exists, expected.exists);
    EXPECT_EQ(stored.type, expected.type);
    EXPECT_EQ(stored.data, expected.data);
}

// Begins with EnumFirstSubKey on each call, so it gives the whole list wherever an earlier
// enumeration stopped.
QStringList SubKeys(CQvRegistry& reg)
{
    QStringList names;
    CQvString name;
    for (bool more = reg.EnumFirstSubKey(name); more; more = reg.EnumNextSubKey(name)) {
        names << name.ToQString();
    }
    return names;
}

class CQvRegistryTest : public FreshStore
{
};

} // namespace

TEST_F(CQvRegistryTest, OpensCreatingOnlyWhenAsked)
{
    // A key that could not be opened can still be used: writes fail, reads return the default and
    // enumeration finds nothing.
    CQvRegistry missing(HKEY_LOCAL_MACHINE, kRoot, false);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.WriteDword("x", 1));
    EXPECT_EQ(missing.ReadDword("x", 9), 9u);
    CQvString name;
    EXPECT_FALSE(missing.EnumFirstSubKey(name));

    CQvRegistry made(HKEY_LOCAL_MACHINE, kRoot);
    EXPECT_TRUE(made.IsOpen());
    EXPECT_TRUE(made.WasCreated());
    // Key names ignore case, so the upper-case path finds the key just made, and WasCreated tells
    // opening from creating.
    CQvRegistry again(HKEY_LOCAL_MACHINE, kRoot.toUpper(), false);
    EXPECT_TRUE(again.IsOpen());
    EXPECT_FALSE(again.WasCreated());
    // Creating is the default when the last argument is left out; the parent then finds the new
    // key under another case.
    CQvRegistry nested(made.GetKey(), "Items");
    EXPECT_TRUE(made.SubKeyExists("ITEMS"));
}

// The constructor takes backslashes as steps of a path, as "A\\B\\C" in a later test shows. Child
// takes the whole text as one key name, so an item called "Half\Half cream" stays a single key.
TEST_F(CQvRegistryTest, ChildNeverSplitsItsName)
{
    CQvRegistry items(HKEY_LOCAL_MACHINE, kRoot);
    CQvRegistry item = CQvRegistry::Child(items.GetKey(), "Half\\Half cream");
    ASSERT_TRUE(item.IsOpen());
    EXPECT_TRUE(items.SubKeyExists("half\\half CREAM"));
    // Had the name been split, a key "Half" would exist here.
    EXPECT_FALSE(items.SubKeyExists("Half"));
    EXPECT_EQ(SubKeys(items), QStringList{"Half\\Half cream"});
    EXPECT_FALSE(CQvRegistry::Child(items.GetKey(), "Other", false).IsOpen());
    EXPECT_TRUE(CQvRegistry::Child(items.GetKey(), "half\\half cream", false).IsOpen());
    EXPECT_TRUE(items.DeleteSubKey("Half\\Half cream"));
    EXPECT_TRUE(SubKeys(items).isEmpty());
}

// Up to four bytes are read as a number whatever the type, with missing high bytes as zero: FF 01
// gives 0x1FF, and "A" with its terminator, 41 00 00 00, gives 0x41. A missing or longer value
// gives the default, which is then stored in its place. The default 0xDEF0 is the exception: it is
// returned but not stored.
TEST_F(CQvRegistryTest, ReadDwordStoresItsDefault)
{
    struct Case
    {
        const char* what;
        RegType type; // None: no value
        QByteArray data;
        uint32_t defaultValue;
        uint32_t expected;
        // What the store must hold once the read is done.
        Stored after;
    };
    const std::vector<Case> cases = {
        {"missing, default 1", RegType::None, {}, 1, 1, {true, RegType::Dword, Dword(1)}},
        {"missing, no-store default", RegType::None, {}, 0xDEF0, 0xDEF0, {}},
        {"dword", RegType::Dword, Dword(42), 1, 42, {true, RegType::Dword, Dword(42)}},
        {"ten-character string",
         RegType::String,
         Utf16z("abcdefghij"),
         3,
         3,
         {true, RegType::Dword, Dword(3)}},
        {"too large, no-store default",
         RegType::Binary,
         QByteArray(5, 'x'),
         0xDEF0,
         0xDEF0,
         {true, RegType::Binary, QByteArray(5, 'x')}},
        {"four-byte string read as its bytes",
         RegType::String,
         Utf16z("A"),
         7,
         0x41,
         {true, RegType::String, Utf16z("A")}},
        {"two bytes are zero-extended",
         RegType::Binary,
         QByteArray("\xff\x01", 2),
         7,
         0x1ff,
         {true, RegType::Binary, QByteArray("\xff\x01", 2)}},
        {"empty binary", RegType::Binary, QByteArray(), 7, 0, {true, RegType::Binary, {}}},
    };
    CQvRegistry reg(HKEY_CURRENT_USER, kRoot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(reg, "v", c.type, c.data);
        EXPECT_EQ(reg.ReadDword("v", c.defaultValue), c.expected);
        ExpectStored(reg, "v", c.after);
    }
}

// A missing value is replaced by the default, if there is one. Unlike in ReadDword, a value of
// another type gives the default but stays in the store untouched.
TEST_F(CQvRegistryTest, ReadStringFollowsItsSteps)
{
    const QString defaultText = "dflt";
    const QString empty;
    struct Case
    {
        const char* what;
        QString name;
        RegType type; // None: no value
        QByteArray data;
        // Null means no default, and nothing is stored. A pointer to an empty text is a default,
        // stored as a lone terminator.
        const QString* defaultValue;
        QString expected;
        Stored after;
    };
    // Stored text need not be well formed. In the eight-byte case the units are a, b, 0, c, and
    // reading stops at the 0. In the three-byte case the last unit lacks its high byte, which
    // counts as zero, so 62 is still read as b.
    const std::vector<Case> cases = {
        {"no name", "", RegType::None, {}, &defaultText, "", {}},
        {"missing with default",
         "v",
         RegType::None,
         {},
         &defaultText,
         "dflt",
         {true, RegType::String, Utf16z("dflt")}},
        {"missing with empty default",
         "v",
         RegType::None,
         {},
         &empty,
         "",
         {true, RegType::String, Utf16z("")}},
        {"missing without default", "v", RegType::None, {}, nullptr, "", {}},
        {"string",
         "v",
         RegType::String,
         Utf16z("Milk"),
         &defaultText,
         "Milk",
         {true, RegType::String, Utf16z("Milk")}},
        {"dword stays",
         "v",
         RegType::Dword,
         Dword(5),
         &defaultText,
         "dflt",
         {true, RegType::Dword, Dword(5)}},
        {"binary without default",
         "v",
         RegType::Binary,
         QByteArray("ab"),
         nullptr,
         "",
         {true, RegType::Binary, QByteArray("ab")}},
        {"text up to its terminator",
         "v",
         RegType::String,
         QByteArray("a\0b\0\0\0c\0", 8),
         nullptr,
         "ab",
         {true, RegType::String, QByteArray("a\0b\0\0\0c\0", 8)}},
        {"no terminator, odd size",
         "v",
         RegType::String,
         QByteArray("a\0b", 3),
         nullptr,
         "ab",
         {true, RegType::String, QByteArray("a\0b", 3)}},
    };
    CQvRegistry reg(HKEY_CURRENT_USER, kRoot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(reg, "v", c.type, c.data);
        EXPECT_EQ(reg.ReadString(c.name, c.defaultValue).ToQString(), c.expected);
        // Looks under "v" even for the case without a name, where it must still be missing.
        ExpectStored(reg, "v", c.after);
    }
}

TEST_F(CQvRegistryTest, WritesNeedANameAndAnOpenKey)
{
    CQvRegistry reg(HKEY_CURRENT_USER, kRoot);
    EXPECT_FALSE(reg.WriteDword("", 1));
    EXPECT_FALSE(reg.WriteString("", "x"));
    EXPECT_TRUE(reg.WriteString("Name", "Bread"));
    EXPECT_EQ(Query(reg, "Name").data, Utf16z("Bread"));
    EXPECT_TRUE(reg.WriteString("Name", ""));
    // An empty text is stored as its terminator, two bytes, not as empty data.
    EXPECT_EQ(Query(reg, "Name").data.size(), 2);
    EXPECT_TRUE(reg.WriteDword("Price", 199));
    EXPECT_EQ(Query(reg, "Price").data, Dword(199));
    // Value names ignore case, so this removes "Price" and the next call finds nothing to delete.
    EXPECT_TRUE(reg.DeleteValue("price"));
    EXPECT_FALSE(reg.DeleteValue("Price"));
}

TEST_F(CQvRegistryTest, BinaryValues)
{
    CQvRegistry reg(HKEY_LOCAL_MACHINE, kRoot);
    const uint64_t stamp = 0x0123456789abcdefULL;
    // Null data is refused with a size of 8, but accepted further down with a size of 0, which
    // stores an empty value.
    EXPECT_FALSE(reg.WriteBinary("Last Updated", nullptr, 8));
    ASSERT_TRUE(reg.WriteBinary("Last Updated", &stamp, sizeof stamp));
    EXPECT_EQ(Query(reg, "Last Updated").type, RegType::Binary);

    uint64_t read = 0;
    // The size goes in as the room in the buffer and comes back as the size of the data.
    uint32_t size = sizeof read;
    EXPECT_TRUE(reg.ReadBinary("last updated", &read, &size));
    EXPECT_EQ(read, stamp);
    EXPECT_EQ(size, 8u);

    // Too small a buffer: nothing is read, the size says what is needed.
    uint32_t small = 0;
    size = sizeof small;
    EXPECT_FALSE(reg.ReadBinary("Last Updated", &small, &size));
    EXPECT_EQ(small, 0u);
    EXPECT_EQ(size, 8u);

    // No buffer and no room: only the size is asked for.
    size = 0;
    EXPECT_TRUE(reg.ReadBinary("Last Updated", nullptr, &size));
    EXPECT_EQ(size, 8u);
    // Without a buffer, a size other than 0 is an error, not a question for the size.
    size = 4;
    EXPECT_FALSE(reg.ReadBinary("Last Updated", nullptr, &size));
    size = 8;
    EXPECT_FALSE(reg.ReadBinary("Missing", &read, &size));
    EXPECT_TRUE(reg.WriteBinary("Empty", nullptr, 0));
    size = 8;
    EXPECT_TRUE(reg.ReadBinary("Empty", &read, &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(CQvRegistryTest, EnumeratesSubKeys)
{
    CQvRegistry reg(HKEY_LOCAL_MACHINE, kRoot);
    // The old text shows that a failed enumeration empties the name. It becomes an empty text, not
    // a null pointer.
    CQvString name(u"stale");
    EXPECT_FALSE(reg.EnumFirstSubKey(name));
    EXPECT_EQ(name.GetLength(), 0u);
    ASSERT_NE(name.GetText(), nullptr);

    // The temporary object is gone at the end of the statement; the key it created remains.
    for (const char* item : {"Milk", "apples", "Bread"}) {
        CQvRegistry::Child(reg.GetKey(), item);
    }
    // The order is alphabetical without regard to case, not the order of creation. By character
    // code "apples" would come last.
    EXPECT_EQ(SubKeys(reg), (QStringList{"apples", "Bread", "Milk"}));
    // EnumFirstSubKey starts over after the end was reached.
    ASSERT_TRUE(reg.EnumFirstSubKey(name));
    EXPECT_EQ(name.ToQString(), "apples");
    ASSERT_TRUE(reg.EnumNextSubKey(name));
    EXPECT_EQ(name.ToQString(), "Bread");
}

TEST_F(CQvRegistryTest, DeleteSubKeyRemovesTheWholeTree)
{
    CQvRegistry reg(HKEY_LOCAL_MACHINE, kRoot);
    // One path creates A, B and C together.
    CQvRegistry(reg.GetKey(), "A\\B\\C").WriteDword("v", 1);
    CQvRegistry(reg.GetKey(), "A\\B\\D");
    CQvRegistry(reg.GetKey(), "A\\E").WriteString("s", "t");
    CQvRegistry(reg.GetKey(), "Keep");
    // Held open while the tree above it is deleted.
    CQvRegistry inside(reg.GetKey(), "A\\B");

    EXPECT_FALSE(reg.DeleteSubKey(""));
    EXPECT_FALSE(reg.DeleteSubKey("Missing"));
    // Takes A with all that lies below it, B, C, D and E, and matches the name without regard to
    // case.
    EXPECT_TRUE(reg.DeleteSubKey("a"));
    EXPECT_EQ(SubKeys(reg), QStringList{"Keep"});
    // A key deleted while open refuses writes, and the attempt does not bring it back, as the next
    // check shows.
    EXPECT_FALSE(inside.WriteDword("v", 2));
    EXPECT_FALSE(CQvRegistry(reg.GetKey(), "A", false).IsOpen());

    // Emptying a key the way callers do.
    for (int i = 0; i < 50; ++i) {
        CQvRegistry::Child(reg.GetKey(), QStringLiteral("Item %1").arg(i)).WriteDword("Price", 1);
    }
    CQvString name;
    int deleted = 0;
    // Asks for the first key again after each deletion, since deleting during a walk could shift
    // the keys that remain and skip some.
    while (reg.EnumFirstSubKey(name)) {
        ASSERT_TRUE(reg.DeleteSubKey(name.ToQString()));
        ++deleted;
    }
    // The 50 items and "Keep", which survived the deletion of A.
    EXPECT_EQ(deleted, 51);
}

TEST_F(CQvRegistryTest, CopyOpensTheSameKeyOrSaysWhyNot)
{
    CQvRegistry reg(HKEY_LOCAL_MACHINE, kRoot);
    CQvRegistry copy(reg);
    ASSERT_TRUE(copy.IsOpen());
    // Both objects refer to the same node of the store, so a value written through one is read
    // through the other.
    EXPECT_EQ(copy.GetKey().Node(), reg.GetKey().Node());
    EXPECT_TRUE(copy.WriteDword("v", 3));
    EXPECT_EQ(reg.ReadDword("v", 0), 3u);

    // Static because the handler must be a plain function pointer, which a lambda with captures
    // cannot become. Cleared because it outlives the test and would keep the messages of an
    // earlier run.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    CQvRegistry missing(HKEY_LOCAL_MACHINE, "Nowhere", false);
    CQvRegistry copyOfMissing(missing);
    // Restored before the checks, so that nothing they cause is added to the list.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(copyOfMissing.IsOpen());
    EXPECT_EQ(messages,
              (QStringList{"CQvRegistry() Copy Constructor: Unable to create subkey: ", "", "\n"}));
}
