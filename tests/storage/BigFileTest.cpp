#include "StorageFixture.h"

#include "core/ListFileFormat.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

long PeakResidentKb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class BigFile : public StorageFixture
{
};

} // namespace

// A list file of 100 MB is read whole but cut into lines one at a time: the
// memory grows by about the file's size, not by many times it.
TEST_F(BigFile, HundredMegabytesReadInLittleMoreThanTheirSize)
{
    constexpr qint64 kFileBytes = 100 * 1000 * 1000;
    const QString path = DocumentsFile("big.csv");
    qint64 lines = 0;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString header;
        ListFileFormat::AppendHeaderLine(header);
        file.write(ListFileFormat::Encode(header));
        // The same item again and again, with a long categories text.
        const QByteArray line =
            ListFileFormat::Encode("\"Milk\",\"gal\",1.000000,2.000000,0,0,\"+*(03)+Dairy+" +
                                   QString(5000, u'x') + "+\"\r\n");
        while (file.size() < kFileBytes) {
            file.write(line);
            ++lines;
        }
    }
    const long before = PeakResidentKb();
    EXPECT_TRUE(data->ReadListFile(&path));
    const long grownKb = PeakResidentKb() - before;
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    EXPECT_GT(lines, 9000);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(grownKb, 3 * kFileBytes / 1024) << grownKb << " KB";
#endif
    std::printf("peak memory grew by %.1f MB for a file of %.1f MB\n", grownKb / 1024.0,
                kFileBytes / 1e6);
}
