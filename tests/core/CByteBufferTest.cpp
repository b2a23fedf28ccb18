/*
 * Pins down how CByteBuffer stores, joins, copies and converts bytes, between narrow text of one
 * byte a character and wide text of two bytes, the low one first. Make fills a buffer through
 * SetBytes and Held reads it back as a vector, so contents are compared byte for byte. Block
 * pointers are compared directly where reuse or ownership is the point.
 */
#include "core/CByteBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A buffer without a block gives an empty vector: its length is 0, and null plus 0 is a valid
// range.
Bytes Held(const CByteBuffer& buffer)
{
    return Bytes(buffer.GetBytes(), buffer.GetBytes() + buffer.GetLength());
}

CByteBuffer Make(const Bytes& bytes)
{
    CByteBuffer buffer;
    buffer.SetBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return buffer;
}

// The same four characters in both forms, so that each is the expected result of converting the
// other.
const Bytes kWideName{0x4E, 0x00, 0x61, 0x00, 0x6D, 0x00, 0x65, 0x00};
const Bytes kNarrowName{0x4E, 0x61, 0x6D, 0x65};

} // namespace

TEST(CByteBuffer, SetBytesReplacesOnlyWhenTooSmall)
{
    CByteBuffer buffer;
    // Neither a null source with a length nor a real source of length 0 gives a fresh buffer a
    // block.
    buffer.SetBytes(nullptr, 4);
    buffer.SetBytes(kNarrowName.data(), 0);
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_EQ(buffer.GetBytes(), nullptr);

    buffer.SetBytes(kWideName.data(), 8);
    const uint8_t* block = buffer.GetBytes();
    EXPECT_EQ(Held(buffer), kWideName);

    buffer.SetBytes(kNarrowName.data(), 4);
    EXPECT_EQ(buffer.GetBytes(), block) << "a block that is large enough is reused";
    EXPECT_EQ(Held(buffer), kNarrowName);

    // Growing from 4 back to 8 bytes is checked by contents alone; whether the block stays the
    // same is left open.
    buffer.SetBytes(kWideName.data(), 8);
    EXPECT_EQ(Held(buffer), kWideName);
}

TEST(CByteBuffer, AppendBytesJoins)
{
    CByteBuffer buffer;
    buffer.AppendBytes(kNarrowName.data(), 2);
    EXPECT_EQ(Held(buffer), (Bytes{0x4E, 0x61}));
    buffer.AppendBytes(kNarrowName.data() + 2, 2);
    EXPECT_EQ(Held(buffer), kNarrowName);
    // A null source or a length of 0 leaves the contents as they were.
    buffer.AppendBytes(nullptr, 3);
    buffer.AppendBytes(kNarrowName.data(), 0);
    EXPECT_EQ(Held(buffer), kNarrowName);

    // The source is the buffer's own block. The result needs 8 bytes, so the 4 old ones must still
    // be readable if the append moves to a larger block.
    buffer.AppendBytes(buffer.GetBytes(), buffer.GetLength());
    EXPECT_EQ(Held(buffer), (Bytes{0x4E, 0x61, 0x6D, 0x65, 0x4E, 0x61, 0x6D, 0x65}));
}

TEST(CByteBuffer, CopiesOwnTheirBlock)
{
    CByteBuffer original = Make(kWideName);
    CByteBuffer copy(original);
    CByteBuffer assigned = Make({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    assigned = original;
    EXPECT_NE(copy.GetBytes(), original.GetBytes());
    EXPECT_NE(assigned.GetBytes(), original.GetBytes());

    // Narrow changes the original's contents; a copy that shared its block would change with it.
    original.Narrow();
    EXPECT_EQ(Held(copy), kWideName);
    EXPECT_EQ(Held(assigned), kWideName);

    // Assigning an empty buffer drops the old contents and leaves a null pointer, not a block of
    // length 0.
    assigned = CByteBuffer();
    EXPECT_EQ(assigned.GetLength(), 0u);
    EXPECT_EQ(assigned.GetBytes(), nullptr);

    // Self-assignment must not release the block before copying from it.
    copy = copy;
    EXPECT_EQ(Held(copy), kWideName);

    const CByteBuffer emptyCopy{CByteBuffer()};
    EXPECT_EQ(emptyCopy.GetBytes(), nullptr);
}

// Text looks wide when the high byte of each whole unit tested is zero. Thus 41 00 is wide and 41
// 42 is not, while the odd last byte of 41 00 42 is ignored.
TEST(CByteBuffer, LooksWideAndNarrow)
{
    struct Case
    {
        Bytes bytes;
        bool wide;
    };
    const Case cases[] = {
        {{}, false},
        {{0x41}, true}, // no whole unit to test
        {{0x41, 0x00}, true},
        {{0x41, 0x42}, false},
        {{0x41, 0x00, 0x42}, true},
        {kWideName, true},
        {kNarrowName, false},
        // Only the first four units count.
        {{0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x44, 0x00, 0x45, 0x46}, true},
        {{0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x44, 0x01, 0x45, 0x00}, false},
    };
    for (const Case& c : cases) {
        const CByteBuffer buffer = Make(c.bytes);
        EXPECT_EQ(buffer.LooksWide(), c.wide) << c.bytes.size();
        // Any buffer with bytes is exactly one of the two; an empty one is neither.
        EXPECT_EQ(buffer.LooksNarrow(), !c.bytes.empty() && !c.wide) << c.bytes.size();
    }
}

TEST(CByteBuffer, NarrowAndWidenConvertBothWays)
{
    CByteBuffer wide = Make(kWideName);
    const uint8_t* narrowed = wide.Narrow();
    EXPECT_EQ(narrowed, wide.GetBytes());
    EXPECT_EQ(Held(wide), kNarrowName);
    wide.Narrow();
    EXPECT_EQ(Held(wide), kNarrowName) << "narrow text stays as it is";

    CByteBuffer narrow = Make(kNarrowName);
    const uint8_t* widened = narrow.Widen();
    EXPECT_EQ(widened, narrow.GetBytes());
    EXPECT_EQ(Held(narrow), kWideName);
    narrow.Widen();
    EXPECT_EQ(Held(narrow), kWideName) << "widening twice is harmless";

    // Three bytes hold one whole unit, 41 00; the odd 42 is dropped.
    CByteBuffer odd = Make({0x41, 0x00, 0x42});
    odd.Narrow();
    EXPECT_EQ(Held(odd), (Bytes{0x41}));

    // Bytes above 0x7F get a zero high byte like the others: E9 becomes E9 00, with no sign
    // extension.
    CByteBuffer latin = Make({0xE9, 0x74, 0xE9});
    latin.Widen();
    EXPECT_EQ(Held(latin), (Bytes{0xE9, 0x00, 0x74, 0x00, 0xE9, 0x00}));
}

// One byte looks wide but holds no whole unit, so narrowing leaves nothing and the block is gone.
// The buffer can still be appended to afterwards.
TEST(CByteBuffer, OneByteNarrowsToEmpty)
{
    CByteBuffer one = Make({0x41});
    one.Narrow();
    EXPECT_EQ(one.GetLength(), 0u);
    EXPECT_EQ(one.GetBytes(), nullptr);
    EXPECT_FALSE(one.LooksWide());
    EXPECT_FALSE(one.LooksNarrow());

    one.AppendBytes(kNarrowName.data(), 4);
    EXPECT_EQ(Held(one), kNarrowName);

    CByteBuffer single = Make({0x41});
    single.Widen();
    EXPECT_EQ(Held(single), (Bytes{0x41})) << "a single byte looks wide";
}

TEST(CByteBuffer, TakesOwnershipOfAGivenBlock)
{
    // The buffer keeps this very block instead of copying it, so the test must not delete it.
    auto* block = new uint8_t[4]{0x4E, 0x61, 0x6D, 0x65};
    CByteBuffer buffer(block, 4);
    EXPECT_EQ(buffer.GetBytes(), block);
    EXPECT_EQ(Held(buffer), kNarrowName);

    // Without a block the given length of 12 is ignored.
    const CByteBuffer none(nullptr, 12);
    EXPECT_EQ(none.GetLength(), 0u);
}
