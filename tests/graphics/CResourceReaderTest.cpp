/*
 * Checks a reader over a byte array as a seekable device that cannot be written. Reads are cut to
 * what is left, a peek leaves the position alone, and a seek back makes bytes readable again. Each
 * test builds its own reader, so no position carries over.
 */
#include "graphics/CResourceReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CResourceReader, ReadsGiveTheRestAtTheEndAndThenNothing)
{
    CResourceReader reader(QByteArray("0123456789"));
    EXPECT_EQ(reader.size(), 10);
    char buffer[8] = {};
    EXPECT_EQ(reader.read(buffer, 4), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "0123");
    EXPECT_EQ(reader.read(buffer, 4), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "4567");
    // At position 8 of 10 only two bytes are left, so just the first two of the buffer are
    // compared.
    EXPECT_EQ(reader.read(buffer, 4), 2);
    EXPECT_EQ(QByteArray(buffer, 2), "89");
    EXPECT_EQ(reader.pos(), 10);
    EXPECT_EQ(reader.read(buffer, 4), 0);
}

TEST(CResourceReader, AHugeRequestIsCutToWhatRemains)
{
    CResourceReader reader(QByteArray("abcdef"));
    ASSERT_TRUE(reader.seek(2));
    char buffer[8] = {};
    // Only the four remaining bytes may be written, whatever the count asks.
    EXPECT_EQ(reader.read(buffer, std::numeric_limits<qint64>::max()), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "cdef");
    // The buffer began zeroed, so a fifth byte written would show here.
    EXPECT_EQ(buffer[4], '\0');
}

TEST(CResourceReader, SeeksBackForADecoderThatLooksAhead)
{
    CResourceReader reader(QByteArray("GIF89a"));
    EXPECT_EQ(reader.peek(3), "GIF");
    EXPECT_EQ(reader.read(6), "GIF89a");
    ASSERT_TRUE(reader.seek(3));
    EXPECT_EQ(reader.readAll(), "89a");
}

TEST(CResourceReader, AnEmptyResourceGivesNothingAndWritesFail)
{
    CResourceReader reader{QByteArray()};
    char buffer[2] = {};
    EXPECT_EQ(reader.read(buffer, 2), 0);
    EXPECT_EQ(reader.write("x", 1), -1);
}

} // namespace
