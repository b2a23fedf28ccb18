/*
 * Pins down the text, length and capacity of CQvString. Two states are kept apart throughout: no
 * text, with a null pointer and capacity 0, and an empty text, with a buffer that holds just a
 * terminator. Capacity counts the terminator, and a new buffer gets 16 units more than the length
 * asked for.
 */
#include "core/CQvString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Building a u16string from a null pointer is undefined, so a string without text gets a marker,
// which also keeps it distinct from an empty one.
std::u16string Text(const CQvString& s)
{
    return s.GetText() ? std::u16string(s.GetText()) : std::u16string(u"<none>");
}

} // namespace

TEST(CQvString, ConstructionFromNoneAndEmpty)
{
    const CQvString none;
    EXPECT_EQ(none.GetText(), nullptr);
    EXPECT_EQ(none.GetLength(), 0u);
    EXPECT_EQ(none.GetCapacity(), 0u);

    const CQvString empty(u"");
    ASSERT_NE(empty.GetText(), nullptr);
    EXPECT_EQ(empty.GetLength(), 0u);
    EXPECT_EQ(empty.GetCapacity(), 16u);

    const CQvString abc(u"abc");
    EXPECT_EQ(abc.GetLength(), 3u);
    EXPECT_EQ(abc.GetCapacity(), 19u);
    EXPECT_EQ(Text(abc), u"abc");

    const CQvString fromQt(QString("Milk"));
    EXPECT_EQ(Text(fromQt), u"Milk");
    EXPECT_EQ(fromQt.ToQString(), "Milk");
    EXPECT_TRUE(none.ToQString().isNull());

    // A null QString becomes an empty text, although no text turns into a null QString above; the
    // round trip does not bring the first state back.
    const CQvString fromNull{QString()};
    ASSERT_NE(fromNull.GetText(), nullptr);
    EXPECT_EQ(fromNull.GetLength(), 0u);
}

TEST(CQvString, CopiesOwnTheirBuffer)
{
    CQvString original(u"Bread");
    CQvString copy(original);
    CQvString assigned;
    assigned = original;
    // Changes the original in place; a shared buffer would show "BREAD" in the copies too.
    original.MakeUpper();
    EXPECT_EQ(Text(copy), u"Bread");
    EXPECT_EQ(Text(assigned), u"Bread");
    EXPECT_NE(copy.GetText(), original.GetText());

    assigned = CQvString();
    EXPECT_EQ(assigned.GetText(), nullptr);
    EXPECT_EQ(assigned.GetCapacity(), 0u);

    copy = copy;
    EXPECT_EQ(Text(copy), u"Bread");
}

TEST(CQvString, AssignKeepsABufferThatFitsAndReleasesOnNone)
{
    CQvString s(u"a longer text here");
    const uint32_t capacity = s.GetCapacity();
    s.Assign(u"short");
    EXPECT_EQ(s.GetCapacity(), capacity);
    EXPECT_EQ(s.GetLength(), 5u);
    EXPECT_EQ(Text(s), u"short");

    // The source lies inside the string's own buffer, so the copy must cope with overlapping
    // ranges.
    s.Assign(s.GetText() + 2);
    EXPECT_EQ(Text(s), u"ort");

    s.Assign(nullptr);
    EXPECT_EQ(s.GetText(), nullptr);
    EXPECT_EQ(s.GetLength(), 0u);
    EXPECT_EQ(s.GetCapacity(), 0u);
}

TEST(CQvString, ReserveGrowsBySixteenBeyondTheRequest)
{
    struct Case
    {
        uint32_t startCapacity;
        uint32_t request;
        uint32_t expectedCapacity;
    };
    // A request fits only while the capacity is greater than it. For 20 characters, 21 units are
    // enough; 20 are not, and the buffer grows to 20 + 16 = 36.
    const Case cases[] = {
        {21, 20, 21}, // room for 20 and the terminator: nothing happens
        {20, 20, 36},
        {16, 15, 16},
        {16, 16, 32},
    };
    for (const Case& c : cases) {
        CQvString s;
        // A fresh string gets 16 units more than requested, so a start capacity of 21 takes
        // Reserve(5).
        s.Reserve(c.startCapacity - 16);
        ASSERT_EQ(s.GetCapacity(), c.startCapacity);
        s.GetBuffer(0)[0] = u'x';
        // Sets the length anew after the direct write into the buffer.
        s.ReleaseBuffer();
        s.Reserve(c.request);
        EXPECT_EQ(s.GetCapacity(), c.expectedCapacity) << c.startCapacity << " " << c.request;
        EXPECT_EQ(Text(s), u"x") << "old contents survive the reallocation";
    }
}

TEST(CQvString, AppendGrowsAndFallsBackToAssign)
{
    CQvString none;
    none.Append(u"Eggs");
    EXPECT_EQ(Text(none), u"Eggs");
    EXPECT_EQ(none.GetCapacity(), 20u);

    CQvString s(u"Apples");
    const char16_t* result = s.Append(u", red and green");
    EXPECT_EQ(result, s.GetText());
    EXPECT_EQ(Text(s), u"Apples, red and green");
    EXPECT_EQ(s.GetLength(), 21u);
    EXPECT_GT(s.GetCapacity(), s.GetLength());

    s.Append(nullptr);
    EXPECT_EQ(Text(s), u"Apples, red and green");

    // The 16 characters have a capacity of 32, but doubled they need 33 with the terminator. The
    // buffer has to grow while the source still lies in it.
    CQvString self(u"0123456789abcdef");
    self.Append(self.GetText());
    EXPECT_EQ(Text(self), u"0123456789abcdef0123456789abcdef");
}

TEST(CQvString, LeftCutsOrCopies)
{
    const CQvString s(u"Produce");
    EXPECT_EQ(Text(s.Left(3)), u"Pro");
    EXPECT_EQ(s.Left(3).GetLength(), 3u);
    EXPECT_EQ(Text(s.Left(0)), u"");
    EXPECT_EQ(Text(s.Left(7)), u"Produce");
    EXPECT_EQ(Text(s.Left(100)), u"Produce");
    // Cutting no text gives no text, while Left(0) of a real text gives an empty one.
    EXPECT_EQ(CQvString().Left(2).GetText(), nullptr);
}

TEST(CQvString, GetBufferAndReleaseBuffer)
{
    CQvString s;
    char16_t* buffer = s.GetBuffer(259);
    ASSERT_NE(buffer, nullptr);
    EXPECT_GE(s.GetCapacity(), 260u);
    // Eleven units are the ten letters and the terminator, by which ReleaseBuffer(-1) finds the
    // length.
    std::char_traits<char16_t>::copy(buffer, u"Vegetables", 11);
    EXPECT_EQ(s.ReleaseBuffer(-1), 10u);
    EXPECT_EQ(s.GetLength(), 10u);

    // An explicit length cuts the text there and ends it with a new terminator.
    EXPECT_EQ(s.ReleaseBuffer(3), 3u);
    EXPECT_EQ(Text(s), u"Veg");

    CQvString forty;
    forty.Reserve(24);
    ASSERT_EQ(forty.GetCapacity(), 40u);
    // The length is held to the capacity less one, 40 - 1 = 39, which keeps a place for the
    // terminator.
    EXPECT_EQ(forty.ReleaseBuffer(100), 39u);
    EXPECT_EQ(forty.GetText()[39], u'\0');

    CQvString none;
    // Without a buffer there is nowhere to put a terminator, and any length comes out as 0.
    EXPECT_EQ(none.ReleaseBuffer(5), 0u);
    EXPECT_EQ(none.ReleaseBuffer(-1), 0u);

    // Every character overwritten: the length stops at the buffer's last one.
    CQvString full;
    char16_t* all = full.GetBuffer(3);
    // No terminator is left to find. With a capacity of 19 the length becomes 18, and the last z
    // gives way to the terminator.
    std::char_traits<char16_t>::assign(all, full.GetCapacity(), u'z');
    EXPECT_EQ(full.ReleaseBuffer(-1), full.GetCapacity() - 1);
    EXPECT_EQ(full.GetText()[full.GetLength()], u'\0');
}

TEST(CQvString, MakeUpperTouchesOnlyAtoZ)
{
    // The brace and the backquote are the neighbours of z and a in ASCII, so they catch a range
    // that is one too wide.
    CQvString s(u"caf\u00e9 au lait 2%z{`");
    s.MakeUpper();
    EXPECT_EQ(Text(s), u"CAF\u00e9 AU LAIT 2%Z{`");

    CQvString none;
    none.MakeUpper();
    EXPECT_EQ(none.GetText(), nullptr);
}

TEST(CQvString, EqualsNoCase)
{
    struct Case
    {
        const char16_t* string;
        const char16_t* text;
        bool equal;
    };
    // No text and an empty text count as equal, whichever side they are on. Accented letters match
    // across case here, though MakeUpper leaves them alone.
    const Case cases[] = {
        {nullptr, nullptr, true}, {nullptr, u"", true},
        {nullptr, u"a", false},   {u"", nullptr, false},
        {u"", u"", true},         {u"abc", u"ABC", true},
        {u"abc", u"abd", false},  {u"abc", u"ab", false},
        {u"abc", nullptr, false}, {u"\u00e9t\u00e9", u"\u00c9T\u00c9", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQvString(c.string).EqualsNoCase(c.text), c.equal)
            << QString::fromUtf16(c.string ? c.string : u"<none>").toStdString() << " / "
            << QString::fromUtf16(c.text ? c.text : u"<none>").toStdString();
    }
}
