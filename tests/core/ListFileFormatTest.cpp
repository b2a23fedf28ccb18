/*
 * Covers two file forms of a shopping list: the comma-separated text form, both written and read,
 * and the binary record list, of which the reading is tested. In the text form a record goes
 * through AppendRecordLine and Encode to bytes. It comes back through ListText, which settles the
 * encoding and cuts lines, then RecordFields, which splits a line, and ParseRecord, which cleans
 * and converts; IsAcceptable judges the result. ReadBack and AtFilePrecision have to give the
 * outcome of that trip directly, so they are compared with a real one. The binary tests build
 * records with RecordListBytes and check where ParseRecordList stops.
 */
#include "core/ListFileFormat.h"

#include "RecordListBytes.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

using namespace ListFileFormat;

namespace {

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

QStringList Lines(const QByteArray& bytes)
{
    ListText text(bytes);
    QStringList lines;
    QString line;
    while (text.NextLine(line)) {
        lines << line;
    }
    return lines;
}

QByteArray Utf16(const QString& text)
{
    return Encode(text);
}

// Coupon and taxable are set and purchased is not, so mixed-up flags show in the written line.
Record Milk()
{
    Record r;
    r.name = u"Milk"_qs;
    r.unit = u"gal"_qs;
    r.quantity = 2.0f;
    r.price = 3.19f;
    r.coupon = true;
    r.taxable = true;
    r.categories = u"+*(03)+Dairy+"_qs;
    return r;
}

} // namespace

// Two flags have no column of their own. A taxable item is written with a minus before its price,
// even at 0, which gives -0.000000 for the bread. A one-time item gets (Once) after its name,
// inside the quotes. Coupon and purchased are written as 1 or 0, and lines end in CR LF.
TEST(ListFileWriting, HeaderAndRecordLinesAreExact)
{
    QString text;
    AppendHeaderLine(text);
    AppendRecordLine(text, Milk());
    Record bread;
    bread.name = u"Bread"_qs;
    bread.quantity = 1.0f;
    bread.price = 0.0f;
    bread.taxable = true;
    bread.oneTime = true;
    bread.purchased = true;
    bread.categories = u"+*(  )+"_qs;
    AppendRecordLine(text, bread);
    EXPECT_EQ(text, u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n"
                    "\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"\r\n"
                    "\"Bread(Once)\",\"\",1.000000,-0.000000,0,1,\"+*(  )+\"\r\n"_qs);
}

TEST(ListFileWriting, NumbersKeepSixDigitsWhateverTheirSize)
{
    // Numbers are written in fixed form with six decimals and never with an exponent, so 4e-7
    // becomes 0.000000 and 1e10 gets all its digits. The float nearest to 123456.789 is
    // 123456.7890625; that lies halfway between two written values and goes to the even one,
    // 123456.789062.
    const struct
    {
        float value;
        const char* written;
    } cases[] = {{0.0f, "0.000000"},
                 {1.0f, "1.000000"},
                 {0.5f, "0.500000"},
                 {2.49f, "2.490000"},
                 {1000.0f, "1000.000000"},
                 {0.0000004f, "0.000000"},
                 {123456.789f, "123456.789062"},
                 {1e10f, "10000000000.000000"}};
    for (const auto& c : cases) {
        Record r;
        r.quantity = c.value;
        QString text;
        AppendRecordLine(text, r);
        EXPECT_EQ(text, "\"\",\"\"," + Latin(c.written) + ",0.000000,0,0,\"\"\r\n") << c.written;
    }
}

TEST(ListFileWriting, EncodingIsUtf16LittleEndianWithoutMark)
{
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The low byte comes first, so U+017B below is 7B 01.
    EXPECT_EQ(Encode(u"Name\r\n"_qs), QByteArray("N\0a\0m\0e\0\r\0\n\0", 12));
    // Characters up to U+00FF are one unit each; U+017B keeps its own unit.
    EXPECT_EQ(Encode(QString(QChar(0xE9)) + QChar(0xFF) + QChar(0x17B)),
              QByteArray("\xE9\0\xFF\0\x7B\x01", 6));
}

TEST(ListFileWriting, LongLinesAreWrittenInFull)
{
    Record r;
    r.name = QString(3000, u'x');
    r.categories = u"+*(  )+"_qs + QString(2000, u'c') + u'+';
    QString text;
    AppendRecordLine(text, r);
    EXPECT_GT(text.size(), 5000);
    // The text still ends in CR LF here. Both are trimmed from the last field, so the categories
    // compare equal without cutting the line first.
    const Record back = ParseRecord(RecordFields(text));
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.categories, r.categories);
}

// ReadBack has to foretell the record that comes out of writing a line and parsing it again. The
// table holds records that change or are refused on the way, next to a plain one; the loop writes
// the real line, parses it and compares the two results field by field.
TEST(ListFileWriting, ReadBackIsWhatReadingTheWrittenLineGives)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Some results traced: a name of just (once) is taken for the one-time mark and leaves no
    // name, so the record is refused. 4e-7 is written as 0.000000 and reads as 0. NaN does not
    // scan as a number, gives 0 and is accepted. The quote inside a"b,c closes the quoted part
    // early, so the fields after it shift and the quantity reads as 0.
    const struct
    {
        const char* what;
        QString name;
        QString unit;
        QString categories;
        float quantity;
        float price;
        bool taxable;
        bool oneTime;
        bool accepted;
        // Compared for accepted records only; in the other rows the value has no effect.
        float quantityRead;
    } cases[] = {
        {"plain", u"Milk"_qs, u"gal"_qs, u"+*(03)+Dairy+"_qs, 2.0f, 3.19f, true, false, true, 2.0f},
        {"white space only", u" \v "_qs, {}, {}, 1.0f, 1.0f, false, false, false, 1.0f},
        {"only the marker", u"(once)"_qs, {}, {}, 1.0f, 1.0f, false, false, false, 1.0f},
        {"one time", u"Rice"_qs, {}, {}, 1.0f, 1.0f, false, true, true, 1.0f},
        {"quantity written as 0", u"Tea"_qs, {}, {}, 4e-7f, 1.0f, false, false, true, 0.0f},
        {"quantity above 1000", u"Tea"_qs, {}, {}, 1000.0001f, 1.0f, false, false, false, 0.0f},
        {"price above 100000", u"Tea"_qs, {}, {}, 1.0f, 100000.01f, false, false, false, 0.0f},
        {"price 100000", u"Tea"_qs, {}, {}, 1.0f, 100000.0f, false, false, true, 1.0f},
        {"no numbers", u"Tea"_qs, {}, {}, nan, nan, false, false, true, 0.0f},
        {"taxable at 0", u"Tea"_qs, {}, {}, 1.0f, 0.0f, true, false, true, 1.0f},
        // Texts that did not pass the item's rules, as another program may
        // leave them in the catalogue.
        {"quotes in the name", u"a\"b,c"_qs, {}, {}, 1.0f, 1.0f, false, false, true, 0.0f},
        {"an apostrophe in the categories",
         u"Tea"_qs,
         {},
         u"+It's+"_qs,
         1.0f,
         1.0f,
         false,
         false,
         true,
         1.0f},
        {"one time, ending in a parenthesis",
         u"Eggs (6)"_qs,
         {},
         {},
         1.0f,
         1.0f,
         false,
         true,
         true,
         1.0f},
        {"white space at the ends", u" Tea "_qs, u" lb"_qs, u"+A+ "_qs, 1.0f, 1.0f, false, false,
         true, 1.0f},
        {"more digits than the file keeps",
         u"Tea"_qs,
         {},
         {},
         1.2345678f,
         0.1234567f,
         false,
         false,
         true,
         1.234568f},
        {"a negative zero price", u"Tea"_qs, {}, {}, 1.0f, -0.0f, false, false, true, 1.0f},
        {"a negative quantity", u"Tea"_qs, {}, {}, -1.0f, 1.0f, false, false, false, 0.0f},
        // A line feed would cut the line in two: it reads back as nothing.
        {"a line feed in the unit",
         u"Tea"_qs,
         u"a\nb"_qs,
         {},
         1.0f,
         1.0f,
         false,
         false,
         false,
         0.0f},
    };
    for (const auto& c : cases) {
        Record record;
        record.name = c.name;
        record.unit = c.unit;
        record.categories = c.categories;
        record.quantity = c.quantity;
        record.price = c.price;
        record.taxable = c.taxable;
        record.oneTime = c.oneTime;
        record.coupon = true;
        QString line;
        AppendRecordLine(line, record);
        const Record back = ReadBack(record);
        EXPECT_EQ(IsAcceptable(back), c.accepted) << c.what;
        // A line feed before the closing one means that a reader would see two lines, so ReadBack
        // has to give a record without a name. There is no single line to compare with, and the
        // case ends here.
        if (line.indexOf(u'\n') < line.size() - 1) {
            EXPECT_TRUE(back.name.isEmpty()) << c.what;
            continue;
        }
        // Only the LF is cut off, because NextLine leaves the CR on the lines it returns.
        const Record read = ParseRecord(RecordFields(line.chopped(1)));
        EXPECT_EQ(back.name, read.name) << c.what;
        EXPECT_EQ(back.unit, read.unit) << c.what;
        EXPECT_EQ(back.categories, read.categories) << c.what;
        EXPECT_EQ(back.quantity, read.quantity) << c.what;
        EXPECT_EQ(back.price, read.price) << c.what;
        EXPECT_EQ(back.taxable, read.taxable) << c.what;
        EXPECT_EQ(back.oneTime, read.oneTime) << c.what;
        EXPECT_EQ(back.coupon, read.coupon) << c.what;
        EXPECT_EQ(back.purchased, read.purchased) << c.what;
        if (c.accepted) {
            EXPECT_EQ(back.quantity, c.quantityRead) << c.what;
        }
    }
}

TEST(ListFileWriting, ReadBackAgreesWithReadingTheLineForAnyRecord)
{
    // The fixed seed gives the same records on every run, so the index printed on a failure is
    // enough to find the record again.
    QRandomGenerator random(11);
    // Half the texts of plain pieces, as nearly every item has, half of any.
    const QString plain[] = {u"Tea"_qs, QString(QChar(0x17B)), u")"_qs, u"(Once)"_qs,
                             u"+*(03)+"_qs};
    const QString any[] = {u" "_qs,  u"\""_qs, u"'"_qs,  u","_qs,  u"(once)"_qs,
                           u"\t"_qs, u"\r"_qs, u"\0"_qs, u"\v"_qs, u"Tea"_qs};
    // Joins up to three pieces. None of them holds a line feed, so a written record stays one line
    // and can be parsed as a whole below. In a text that is not plain, a piece still has an even
    // chance of being a plain one.
    const auto text = [&] {
        const bool plainOnly = random.bounded(2) == 0;
        QString t;
        for (int n = random.bounded(4); n > 0; --n) {
            t += plainOnly || random.bounded(2) == 0 ? plain[random.bounded(int(std::size(plain)))]
                                                     : any[random.bounded(int(std::size(any)))];
        }
        return t;
    };
    // Values at and around the edges: zeros of both signs, the rounding step at half a millionth,
    // and the limits 1000 and 100000 of quantity and price.
    const float numbers[] = {0.0f,       -0.0f,     1.0f,       4e-7f,     5e-7f,
                             6e-7f,      1000.0f,   1000.0001f, 100000.0f, 100000.01f,
                             0.1234567f, 99999.99f, 1e30f,      -2.5f};
    const auto number = [&] {
        if (random.bounded(3) == 0) {
            // A third of the numbers are random bit patterns, so NaN, infinities and very small
            // values can turn up too.
            return std::bit_cast<float>(random.generate());
        }
        return numbers[random.bounded(int(std::size(numbers)))];
    };
    for (int i = 0; i < 20000; ++i) {
        Record record;
        record.name = text();
        record.unit = text();
        record.categories = text();
        record.quantity = number();
        record.price = number();
        record.taxable = random.bounded(2) == 1;
        record.oneTime = random.bounded(2) == 1;
        record.coupon = random.bounded(2) == 1;
        record.purchased = random.bounded(2) == 1;
        QString line;
        AppendRecordLine(line, record);
        const Record back = ReadBack(record);
        const Record read = ParseRecord(RecordFields(line.chopped(1)));
        ASSERT_EQ(back.name, read.name) << i;
        ASSERT_EQ(back.unit, read.unit) << i;
        ASSERT_EQ(back.categories, read.categories) << i;
        // The bits are compared because == would take -0 for 0 and would fail for two equal NaNs.
        ASSERT_EQ(std::bit_cast<uint32_t>(back.quantity), std::bit_cast<uint32_t>(read.quantity))
            << i;
        ASSERT_EQ(std::bit_cast<uint32_t>(back.price), std::bit_cast<uint32_t>(read.price)) << i;
        ASSERT_EQ(back.taxable, read.taxable) << i;
        ASSERT_EQ(back.oneTime, read.oneTime) << i;
        ASSERT_EQ(back.coupon, read.coupon) << i;
        ASSERT_EQ(back.purchased, read.purchased) << i;
    }
}

TEST(ListFileReading, AtFilePrecisionIsWhatSixDecimalsGiveBack)
{
    // The written text read back, for every float the sample holds.
    const auto expected = [](float value) {
        char text[64];
        // to_chars writes no closing NUL, so the end it returns has to be handed to from_chars.
        // The sample stays within 20 on either side of zero, and 64 characters are ample for that.
        const auto end =
            std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 6).ptr;
        float read = 0.0f;
        std::from_chars(text, end, read);
        // Adding 0 turns a negative zero into a positive one: -4e-7 is written as -0.000000, scans
        // as -0 and must come out as plain 0. Other values are not changed.
        return read + 0.0f;
    };
    std::vector<float> sample;
    // Positive floats are ordered like their bit patterns, so stepping through the patterns visits
    // every magnitude from 0 up to 20, the tiniest included. The stride of 1009 keeps this to
    // about 1.09 million values.
    for (uint32_t bits = 0; bits <= std::bit_cast<uint32_t>(20.0f); bits += 1009) {
        sample.push_back(std::bit_cast<float>(bits));
    }
    // Floats around the halfway points between two written values.
    for (int k = 0; k < 16000000; k += 7919) {
        // For k = 0 this is 0.0000005, the middle between 0.000000 and 0.000001. The first inner
        // loop goes three floats down and the second records seven going up, so the sample holds
        // the float nearest to the middle and three neighbours on each side, where the rounding
        // direction changes.
        float near = float((k + 0.5) / 1e6);
        for (int step = 0; step < 3; ++step) {
            near = std::nextafter(near, 0.0f);
        }
        for (int step = 0; step < 7; ++step) {
            sample.push_back(near);
            near = std::nextafter(near, 20.0f);
        }
    }
    // Floats exactly halfway, odd multiples of 1/128: the file rounds them to even.
    for (int odd = 1; odd < 20 * 128; odd += 2) {
        sample.push_back(float(odd) / 128.0f);
    }
    for (const float value : sample) {
        for (const float signed_ : {value, -value}) {
            ASSERT_EQ(std::bit_cast<uint32_t>(AtFilePrecision(signed_)),
                      std::bit_cast<uint32_t>(expected(signed_)))
                << signed_;
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(AtFilePrecision(inf), inf);
    EXPECT_TRUE(std::isnan(AtFilePrecision(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(AtFilePrecision(4e-7f), 0.0f);
    EXPECT_EQ(AtFilePrecision(6e-7f), 0.000001f);
    // 1/128 is exactly 0.0078125, a tie between 0.007812 and 0.007813, and the even last digit 2
    // wins. 3/128 is 0.0234375, where the even choice is 0.023438, so here the tie goes up.
    EXPECT_EQ(AtFilePrecision(1.0f / 128.0f), 0.007812f);
    EXPECT_EQ(AtFilePrecision(3.0f / 128.0f), 0.023438f);
}

// The scan skips leading white space, takes the longest start of the text that forms a decimal
// number and ignores the rest: 1,5 gives 1, and 1e+ gives 1 because the exponent has no digits.
// Without a digit in front there is no value at all, which is different from 0. Too large a number
// gives infinity with its sign, too small a one gives 0.
TEST(ListFileReading, ScanFloatFollowsPercentF)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"2", 2.0f},
        {"  \t7", 7.0f},
        {"-2.49", -2.49f},
        {"+1", 1.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e", 1.0f},
        {"1e+", 1.0f},
        {"3x", 3.0f},
        {"1,5", 1.0f},
        {"2.5kg", 2.5f},
        {"0x10", 0.0f},
        {"007", 7.0f},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0f},
        {"1e99999999999999999999", inf},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"e5", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = ScanFloat(Latin(c.text));
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_EQ(*value, *c.value) << c.text;
        }
    }
    // A zero keeps its minus sign, which in a price field marks a taxable item.
    EXPECT_TRUE(std::signbit(*ScanFloat(u"-0.000000")));
    EXPECT_EQ(*ScanFloat(u"3.19"), 3.19f) << "rounded once, straight to single precision";
}

// A field ends at a delimiter outside quotes. If it has a quoted part, that part alone is the
// value; otherwise the whole field is taken, trimmed. In "it's",x the apostrophe lies within
// double quotes and opens nothing. In a"b,c no second quote follows, so the first is an ordinary
// character and the comma still divides.
TEST(ListFileReading, FieldRule)
{
    const struct
    {
        const char* line;
        int n;
        const char* field;
    } cases[] = {
        {"\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"", 0, "Milk"},
        {"\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"", 3, "-3.190000"},
        {"\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"\r", 6, "+*(03)+Dairy+"},
        // Delimiters between quotes are not seen.
        {"\"Apples, red\",lb", 0, "Apples, red"},
        {"\"Apples, red\",lb", 1, "lb"},
        {"'a,b',c", 1, "c"},
        {"\"it's\",x", 0, "it's"},
        // A quote that opens in the middle of a field gives only the quoted part.
        {"ab\"cd\"ef,x", 0, "cd"},
        {"x\"a,b\"y,z", 1, "z"},
        // An unbalanced quote is passed over.
        {"a\"b,c", 0, "a\"b"},
        {"a\"b,c", 1, "c"},
        // Beyond the last field: the last field again, from its start.
        {"Milk, gal, 2", 5, "2"},
        {"a,\"b\"", 1, "b"},
        {"a,\"b\"", 4, "\"b\""},
        {"only", 3, "only"},
        // Trimmed of space, TAB, CR, LF, VT and FF; other delimiters are TAB and CR.
        {"  a  ,\tb\t", 0, "a"},
        {"a\tb", 1, "b"},
        {"a\rb", 1, "b"},
        {" \v\fa\f\v ,b", 0, "a"},
        {"\r", 0, ""},
        {"\r", 6, ""},
        {",,", 1, ""},
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Field(Latin(c.line), c.n, u",\t\n\r"), Latin(c.field)) << c.line << " #" << c.n;
    }
    // A field rule with other delimiters.
    EXPECT_EQ(Field(u"a;b,c", 1, u";"), u"b,c"_qs);
    // A no-break space is not trimmed.
    EXPECT_EQ(Field(QChar(0xA0) + u"a"_qs, 0, u","), QChar(0xA0) + u"a"_qs);
}

// RecordFields has to match Field for each index, also past the end of a short line, where the
// last field repeats. The lines include an unbalanced quote, mixed quotes and an empty line for
// that reason.
TEST(ListFileReading, EveryFieldOfALineAtOnceEqualsEachAlone)
{
    const char* lines[] = {"\"Milk\",\"gal\",2,3", "x\"a,b\"y,z'q", "a,\"b\"", "'a'b'c,d", ""};
    for (const char* line : lines) {
        const Fields all = RecordFields(Latin(line));
        for (int n = 0; n < kFieldCount; ++n) {
            EXPECT_EQ(all[n], Field(Latin(line), n, u",\t\n\r")) << line << " #" << n;
        }
    }
}

// Name has to be field 0 and Categories field 6, counted from zero, both with exact letter case.
// The fields between are not looked at, and an eighth column does no harm, but an extra column
// before Categories moves it to field 7 and the line is no header.
TEST(ListFileReading, HeaderIsAnyLineWithNameAndCategories)
{
    EXPECT_TRUE(IsHeader(RecordFields(u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\r")));
    EXPECT_TRUE(IsHeader(RecordFields(u"\"Name\",x,,,,,'Categories'")));
    EXPECT_FALSE(IsHeader(RecordFields(u"name, Unit, Qty, Price, Coupon, Purchased, Categories")));
    EXPECT_FALSE(IsHeader(RecordFields(u"Name, Unit, Qty, Price, Coupon, Purchased, categories")));
    EXPECT_TRUE(
        IsHeader(RecordFields(u"Name, Unit, Qty, Price, Coupon, Purchased, Categories, x")));
    EXPECT_FALSE(
        IsHeader(RecordFields(u"Name, Unit, Qty, Price, Coupon, Purchased, x, Categories")));
    // Read as a name is read: a NUL or a quote does not make the header an item.
    EXPECT_TRUE(
        IsHeader(RecordFields(u"Name, Unit, Qty, Price, Coupon, Purchased, Categories\0\r"_qs)));
    EXPECT_TRUE(IsHeader(RecordFields(u"\0Name\0,,,,,,Categories'"_qs)));
    EXPECT_FALSE(IsHeader(RecordFields(u"Names,,,,,,Categories")));
}

// The fields are name, unit, quantity, price, coupon, purchased and categories. "Milk, gal, 2" has
// three, so the 2 stands in for the four others: the price is 2 and the categories text is 2. The
// flag results fit the rule that a flag is set when its field begins with 1: 10 and " 1" set it, 2
// and x1 do not. The mark (once) is found in either letter case and taken off with the blank
// before it.
TEST(ListFileReading, RecordValues)
{
    const struct
    {
        // A QString and not a C string, because the last case contains NUL characters.
        QString line;
        const char* name;
        bool oneTime;
        const char* unit;
        float quantity;
        float price;
        bool taxable;
        bool coupon;
        bool purchased;
        const char* categories;
    } cases[] = {
        {"\"Milk\",\"gal\",2.000000,-3.190000,1,0,\"+*(03)+Dairy+\"", "Milk", false, "gal", 2.0f,
         3.19f, true, true, false, "+*(03)+Dairy+"},
        {"\"Bread(Once)\",\"\",1,0,0,1,\"\"", "Bread", true, "", 1.0f, 0.0f, false, false, true,
         ""},
        {"Bread (ONCE),x,1,1,10,2,c", "Bread", true, "x", 1.0f, 1.0f, false, true, false, "c"},
        {"(once),,,,,,", "", true, "", 0.0f, 0.0f, false, false, false, ""},
        // Commas, quotes, TAB and CR are cleaned out of names, units and categories.
        {"\"Apples, red\",'l,b',1,1,1,1,\"+Fr'uit+\"\r", "Apples red", false, "lb", 1.0f, 1.0f,
         false, true, true, "+Fruit+"},
        // Missing fields repeat the last one; the price 2 scans from it too.
        {"Milk, gal, 2", "Milk", false, "gal", 2.0f, 2.0f, false, false, false, "2"},
        {"a,b,\"c\"", "a", false, "b", 0.0f, 0.0f, false, false, false, "c"},
        // A minus sign makes the item taxable whatever the price, 0 included.
        {"Eggs,doz,abc,-0.000000, 1,x1,", "Eggs", false, "doz", 0.0f, 0.0f, true, true, false, ""},
        {"Eggs,doz,1,-0,0,0,", "Eggs", false, "doz", 1.0f, 0.0f, true, false, false, ""},
        {"Eggs,doz,1,-1e-99,0,0,", "Eggs", false, "doz", 1.0f, 0.0f, true, false, false, ""},
        // The quantity as the file keeps it, with six decimals.
        {"Tea,,0.0000004,1,1,0,", "Tea", false, "", 0.0f, 1.0f, false, true, false, ""},
        {"Tea,,-0.0000004,1,1,0,", "Tea", false, "", 0.0f, 1.0f, false, true, false, ""},
        {"Tea,,0.0000006,1,1,0,", "Tea", false, "", 0.000001f, 1.0f, false, true, false, ""},
        {"Tea,,2.0000004,1,1,0,", "Tea", false, "", 2.0f, 1.0f, false, true, false, ""},
        // White space that cleaning uncovers goes too: after a broken quote,
        // inside quotes of the other kind.
        {"Milk ',gal,1,1,0,0,x", "Milk", false, "gal", 1.0f, 1.0f, false, false, false, "x"},
        {"' Tea,x,1,1,0,0,y", "Tea", false, "x", 1.0f, 1.0f, false, false, false, "y"},
        {"\"Jam '\",\"' jar\",1,1,0,0,\" +Spread+,\"", "Jam", false, "jar", 1.0f, 1.0f, false,
         false, false, "+Spread+"},
        {"\"Rice , (Once)\",,1,1,0,0,", "Rice", true, "", 1.0f, 1.0f, false, false, false, ""},
        // NUL is removed, wherever it stands.
        {u"\"A\0B\",\"\0lb\",1,1,0,0,\"+C\0+\""_qs, "AB", false, "lb", 1.0f, 1.0f, false, false,
         false, "+C+"},
    };
    for (const auto& c : cases) {
        const Record r = ParseRecord(RecordFields(c.line));
        const std::string line = c.line.toStdString();
        EXPECT_EQ(r.name, Latin(c.name)) << line;
        EXPECT_EQ(r.oneTime, c.oneTime) << line;
        EXPECT_EQ(r.unit, Latin(c.unit)) << line;
        EXPECT_EQ(r.quantity, c.quantity) << line;
        // The equality check above cannot tell -0 from 0, so the sign is checked on its own; the
        // minus of a price goes into the taxable flag instead.
        EXPECT_FALSE(std::signbit(r.quantity)) << line;
        EXPECT_EQ(r.price, c.price) << line;
        EXPECT_FALSE(std::signbit(r.price)) << line;
        EXPECT_EQ(r.taxable, c.taxable) << line;
        EXPECT_EQ(r.coupon, c.coupon) << line;
        EXPECT_EQ(r.purchased, c.purchased) << line;
        EXPECT_EQ(r.categories, Latin(c.categories)) << line;
    }
}

// The limits themselves are accepted: quantity up to 1000 and price up to 100000. Floats of that
// size are 1/128 apart, so 100000.01f is really 100000.0078125, the very next value above the
// limit, and is refused. A name is required.
TEST(ListFileReading, AcceptedBounds)
{
    const struct
    {
        const char* name;
        float price;
        float quantity;
        bool accepted;
    } cases[] = {
        {"a", 0.0f, 0.0f, true},
        {"a", 100000.0f, 1000.0f, true},
        {"a", 100000.01f, 1.0f, false},
        {"a", 1.0f, 1000.5f, false},
        {"a", 1.0f, -1.0f, false},
        {"", 1.0f, 1.0f, false},
        {"a", std::numeric_limits<float>::infinity(), 1.0f, false},
    };
    for (const auto& c : cases) {
        Record r;
        r.name = Latin(c.name);
        r.price = c.price;
        r.quantity = c.quantity;
        EXPECT_EQ(IsAcceptable(r), c.accepted) << c.name << " " << c.price << " " << c.quantity;
    }
}

TEST(ListFileReading, WrittenRecordsReadBack)
{
    Record bread;
    bread.name = QString::fromUtf8("Żurek é");
    bread.unit = u"pkg"_qs;
    bread.quantity = 0.0f;
    bread.price = 100000.0f;
    bread.oneTime = true;
    bread.categories = u"+*(3 )+Soup(12)+"_qs;
    QString text;
    // The header goes first for a reason: the encoding without a mark is judged by the first four
    // characters, and Name passes that test, while a text that begins with the Ż of the second
    // record would not be taken for UTF-16.
    AppendHeaderLine(text);
    AppendRecordLine(text, Milk());
    AppendRecordLine(text, bread);

    ListText read(Encode(text));
    EXPECT_EQ(read.GetEncoding(), Encoding::Utf16Le);
    QString line;
    ASSERT_TRUE(read.NextLine(line));
    EXPECT_TRUE(IsHeader(RecordFields(line)));
    for (const Record& written : {Milk(), bread}) {
        ASSERT_TRUE(read.NextLine(line));
        const Record r = ParseRecord(RecordFields(line));
        EXPECT_EQ(r.name, written.name);
        EXPECT_EQ(r.unit, written.unit);
        EXPECT_EQ(r.quantity, written.quantity);
        EXPECT_EQ(r.price, written.price);
        EXPECT_EQ(r.coupon, written.coupon);
        EXPECT_EQ(r.purchased, written.purchased);
        EXPECT_EQ(r.taxable, written.taxable);
        EXPECT_EQ(r.oneTime, written.oneTime);
        EXPECT_EQ(r.categories, written.categories);
    }
    EXPECT_FALSE(read.NextLine(line));
}

// A mark at the start settles the encoding and is dropped. Without one, the results fit this
// order: little-endian UTF-16 if the first characters have a zero high byte, then UTF-8 if the
// bytes are well formed and go beyond ASCII, then Latin-1 for the rest, plain ASCII included. One
// malformed sequence, even at the very end of the file, makes the whole file Latin-1.
TEST(ListFileReading, Encodings)
{
    const QString zurek = QString::fromUtf8("Żurek,é\r\n");
    // In the case that begins above U+00FF, the text has nine units. Read as single bytes it is
    // cut at the low byte of the LF, which is byte 16 counted from zero, so the line is the first
    // 16 bytes.
    const struct
    {
        const char* what;
        QByteArray bytes;
        Encoding encoding;
        // The last line that a line feed closes, without that line feed; text after it is not
        // returned.
        QString lastLine;
    } cases[] = {
        {"UTF-16 without mark", Utf16(u"Name\r\n"_qs), Encoding::Utf16Le, u"Name\r"_qs},
        {"UTF-16 keeps units above U+00FF", Utf16(u"Name\n"_qs + zurek), Encoding::Utf16Le,
         QString::fromUtf8("Żurek,é\r")},
        // The UTF-16 test looks at the first four characters only.
        {"UTF-16 beginning above U+00FF", Utf16(zurek), Encoding::Latin1,
         QString::fromLatin1(Utf16(zurek).left(16))},
        {"UTF-16 mark dropped", "\xFF\xFE" + Utf16(zurek), Encoding::Utf16Le,
         QString::fromUtf8("Żurek,é\r")},
        {"UTF-8 mark dropped", "\xEF\xBB\xBF" + zurek.toUtf8(), Encoding::Utf8,
         QString::fromUtf8("Żurek,é\r")},
        {"UTF-8 without mark", zurek.toUtf8(), Encoding::Utf8, QString::fromUtf8("Żurek,é\r")},
        {"ASCII", "Milk,gal\n", Encoding::Latin1, u"Milk,gal"_qs},
        {"ISO 8859-1", "Caf\xE9,\xFF\r\n", Encoding::Latin1,
         u"Caf"_qs + QChar(0xE9) + u',' + QChar(0xFF) + u'\r'},
        {"UTF-8 lead without continuation", "Caf\xC3 x\n", Encoding::Latin1,
         u"Caf"_qs + QChar(0xC3) + u" x"_qs},
        {"overlong UTF-8", "a\xC0\x80\n", Encoding::Latin1, u"a"_qs + QChar(0xC0) + QChar(0x80)},
        {"UTF-8 surrogate", "a\xED\xA0\x80\n", Encoding::Latin1,
         u"a"_qs + QChar(0xED) + QChar(0xA0) + QChar(0x80)},
        {"UTF-8 cut at the end", "ab\n\xE2\x82", Encoding::Latin1, u"ab"_qs},
        {"UTF-16 big-endian is 8-bit", QByteArray("\0N\0a\0m\0e\0\n", 10), Encoding::Latin1,
         QString::fromLatin1(QByteArray("\0N\0a\0m\0e\0", 9))},
    };
    for (const auto& c : cases) {
        ListText text(c.bytes);
        EXPECT_EQ(text.GetEncoding(), c.encoding) << c.what;
        const QStringList lines = Lines(c.bytes);
        ASSERT_FALSE(lines.isEmpty()) << c.what;
        EXPECT_EQ(lines.back(), c.lastLine) << c.what;
    }
}

TEST(ListFileReading, LinesAreCutAtLineFeed)
{
    // An empty line is skipped; a line of only CR is kept; text after the last LF is lost.
    EXPECT_EQ(Lines("a\r\n\r\nb\n\nc"), (QStringList{u"a\r"_qs, u"\r"_qs, u"b"_qs}));
    EXPECT_EQ(Lines(Utf16(u"a\r\n\r\nb\n\nc"_qs)), (QStringList{u"a\r"_qs, u"\r"_qs, u"b"_qs}));
    EXPECT_EQ(Lines("no line break"), QStringList());
    EXPECT_EQ(Lines("\n\n\n"), QStringList());
    // A UTF-16 unit whose low byte is 0x0A is not a line feed.
    const QString dotted = u"Name"_qs + QChar(0x10A) + u"x\n"_qs;
    // Name comes first so that the bytes are taken for UTF-16. U+010A is stored as 0A 01, and a
    // search for the byte 0A alone would cut the line there.
    EXPECT_EQ(Lines(Utf16(dotted)), QStringList{dotted.chopped(1)});
    // An odd last byte of a UTF-16 file is no character.
    EXPECT_EQ(Lines(Utf16(u"Name\n"_qs) + 'x'), QStringList{u"Name"_qs});
}

// The count is in characters, not bytes, and a mark does not count. A text shorter than the count
// is returned whole.
TEST(ListFileReading, HeadGivesTheFirstCharacters)
{
    EXPECT_EQ(ListText(Utf16(u"Name, Unit"_qs)).Head(4), u"Name"_qs);
    EXPECT_EQ(ListText(QByteArray("Name")).Head(4), u"Name"_qs);
    EXPECT_EQ(ListText(QByteArray("\xEF\xBB\xBFNa")).Head(4), u"Na"_qs);
    EXPECT_EQ(ListText(QByteArray("\xFF\xFE"
                                  "N\0a\0",
                                  6))
                  .Head(4),
              u"Na"_qs);
    // The literal is split because a hex escape takes all hex digits that follow, and c, d and e
    // are such digits. The two bytes C5 BB make one character, so the four characters come from
    // five bytes.
    EXPECT_EQ(ListText(QByteArray("Ab\xC5\xBB"
                                  "cde"))
                  .Head(4),
              QString::fromUtf8("AbŻc"));
    // One byte counts as UTF-16 and yields no character.
    const ListText one(QByteArray("N"));
    EXPECT_EQ(one.GetEncoding(), Encoding::Utf16Le);
    EXPECT_EQ(one.Head(4), QString());
    EXPECT_EQ(ListText(QByteArray()).Head(4), QString());
}

TEST(RecordListFile, ReadsRecordsToTheEnd)
{
    // The arguments are the record value, name, quantity, unit, price, coupon and purchased. The
    // highest accepted record value is 1024, so the second record sits on the limit. Its purchased
    // value 7 shows that any number but 0 sets the flag.
    const QByteArray data = RecordListBytes(300, u"Milk"_qs, 2.0f, u"gal"_qs, 3.19f, 1, 0) +
                            RecordListBytes(1024, u"Eggs"_qs, 0.0f, QString(), 1.5f, 0, 7);
    const RecordList list = ParseRecordList(data);
    EXPECT_TRUE(list.endedAtBoundary);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].name, u"Milk"_qs);
    EXPECT_EQ(list.entries[0].quantity, 2.0f);
    EXPECT_EQ(list.entries[0].unit, u"gal"_qs);
    EXPECT_EQ(list.entries[0].price, 3.19f);
    EXPECT_TRUE(list.entries[0].coupon);
    EXPECT_FALSE(list.entries[0].purchased);
    EXPECT_EQ(list.entries[1].name, u"Eggs"_qs);
    EXPECT_EQ(list.entries[1].unit, QString());
    EXPECT_FALSE(list.entries[1].coupon);
    EXPECT_TRUE(list.entries[1].purchased);
    // Up to three bytes after the last record still count as the end.
    EXPECT_TRUE(ParseRecordList(data + "abc").endedAtBoundary);
    // Empty data is a proper end as well, not a failed read.
    EXPECT_TRUE(ParseRecordList(QByteArray()).endedAtBoundary);
}

// A bad record ends the read: the record before it is kept, and the good one after it is not
// reached, hence the count of 1. The last case claims a name length with all bits set, which must
// be refused and must not overflow the computed position.
TEST(RecordListFile, BadRecordsStopTheRead)
{
    const QByteArray good = RecordListBytes(300, u"Milk"_qs, 2.0f, u"gal"_qs, 3.19f, 1, 0);
    const struct
    {
        const char* what;
        QByteArray second;
    } cases[] = {
        {"record value above 1024", RecordListBytes(1025, u"x"_qs, 1, u"u"_qs, 1, 0, 0)},
        {"name longer than 255", RecordListBytes(300, QString(256, u'n'), 1, u"u"_qs, 1, 0, 0)},
        {"unit longer than 255", RecordListBytes(300, u"x"_qs, 1, QString(256, u'u'), 1, 0, 0)},
        {"huge name length", QByteArray("\x01\0\0\0\xFF\xFF\xFF\xFF", 8)},
    };
    for (const auto& c : cases) {
        const RecordList list = ParseRecordList(good + c.second + good);
        EXPECT_FALSE(list.endedAtBoundary) << c.what;
        EXPECT_EQ(list.entries.size(), 1u) << c.what;
    }
    // Every cut inside a record is a record running past the end.
    const QByteArray two =
        good + RecordListBytes(5, QString(255, u'n'), 1, QString(255, u'u'), 1, 0, 0);
    // The cuts begin four bytes into the second record, because up to three left-over bytes still
    // count as a clean end. The last cut lacks just one byte. Both texts of that record have the
    // greatest allowed length of 255.
    for (qsizetype cut = good.size() + 4; cut < two.size(); ++cut) {
        const QByteArray truncated = two.left(cut);
        const RecordList list = ParseRecordList(truncated);
        ASSERT_FALSE(list.endedAtBoundary) << cut;
        ASSERT_EQ(list.entries.size(), 1u) << cut;
    }
}

// The same number is written as quantity and as price, but the limits differ: 1000.5 is too much
// for a quantity and becomes 0, while it is fine as a price. In the text form a record beyond the
// limits is refused; here the number alone is dropped and the record stays.
TEST(RecordListFile, NumbersOutsideTheTextFormsBoundsReadAsZero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float written;
        float quantity;
        float price;
    } cases[] = {
        {nan, 0.0f, 0.0f},        {-nan, 0.0f, 0.0f},
        {inf, 0.0f, 0.0f},        {-inf, 0.0f, 0.0f},
        {1e30f, 0.0f, 0.0f},      {-1.0f, 0.0f, 0.0f},
        {-0.0f, 0.0f, 0.0f},      {1000.0f, 1000.0f, 1000.0f},
        {1000.5f, 0.0f, 1000.5f}, {100000.0f, 0.0f, 100000.0f},
        {100000.01f, 0.0f, 0.0f}, {2.5f, 2.5f, 2.5f},
    };
    QByteArray data;
    for (const auto& c : cases) {
        data += RecordListBytes(300, u"Item"_qs, c.written, QString(), c.written, 0, 0);
    }
    const RecordList list = ParseRecordList(data);
    EXPECT_TRUE(list.endedAtBoundary);
    ASSERT_EQ(list.entries.size(), std::size(cases)) << "every record is still read";
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(list.entries[i].quantity, cases[i].quantity) << cases[i].written;
        // Catches the -0.0f case, which the equality check would let through.
        EXPECT_FALSE(std::signbit(list.entries[i].quantity)) << cases[i].written;
        EXPECT_EQ(list.entries[i].price, cases[i].price) << cases[i].written;
        EXPECT_FALSE(std::signbit(list.entries[i].price)) << cases[i].written;
    }
}

TEST(RecordListFile, NamesAndUnitsReadAsTheTextFormGivesThem)
{
    // Quotes, commas, TAB and NUL are removed, and the white space at the ends goes too, even
    // where it was uncovered only by the cleaning, as in the unit. CShopItem::SetName, by
    // contrast, keeps blanks at the ends.
    const RecordList list =
        ParseRecordList(RecordListBytes(300, u" \"Apples,\0 red' "_qs, 1, u"\tlb, "_qs, 1, 0, 0));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].name, u"Apples red"_qs);
    EXPECT_EQ(list.entries[0].unit, u"lb"_qs);
}

// The record value 3 is stored as 03 00 00 00, and the zero second byte looks like the high byte
// of a UTF-16 character. Taking the low byte of each pair halves the size and leaves 03 00 at the
// start. The value 300 is stored as 2C 01, whose second byte is not zero, so that file passes
// through unchanged.
TEST(RecordListFile, WideLookingFilesAreNarrowedFirst)
{
    // A first record value below 256 makes the file look like UTF-16.
    const QByteArray data = RecordListBytes(3, u"Milk"_qs, 2.0f, u"gal"_qs, 3.19f, 1, 0);
    const QByteArray narrow = RecordListData(data);
    EXPECT_EQ(narrow.size(), data.size() / 2);
    EXPECT_EQ(narrow.left(2), QByteArray("\x03\0", 2));
    const QByteArray plain = RecordListBytes(300, u"Milk"_qs, 2.0f, u"gal"_qs, 3.19f, 1, 0);
    EXPECT_EQ(RecordListData(plain), plain);
}
