/*
 * Checks that a test begins with a temporary home folder and without traces of an earlier test in
 * the same process. One parameterized test runs twice: it first looks for leftovers and then
 * leaves some in the file system, registry store, cache, locale, clock and message handler. It
 * undoes nothing itself, so the second run passes only if the surroundings reset all of these in
 * between.
 */
#include "TestHome.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCaches.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(TestHome, HomeIsTemporary)
{
    EXPECT_EQ(QDir::homePath(), TestHome::Path());
    EXPECT_TRUE(QDir(TestHome::Path() + "/Documents").exists());
}

// Besides its initial value, only ClearCache makes this false, so finding it false in the second
// run shows that the signed-up function was called.
bool g_cacheFilled = false;

void ClearCache()
{
    g_cacheFilled = false;
}

// Both runs of this test leave traces of every kind behind them; in one process
// (shuffled or repeated), the second still finds none of the first's.
class EachTest : public ::testing::TestWithParam<int>
{
};

TEST_P(EachTest, StartsAsANewProcessWould)
{
    const QString trace = QDir::homePath() + "/Documents/trace";
    // The checks have to precede the traces below, or the test would find its own.
    EXPECT_FALSE(QFile::exists(trace));
    RegistryStore& store = RegistryStore::Instance();
    HKEY key;
    ASSERT_TRUE(store.CreateKey(HKEY_CURRENT_USER, "Software\\Trace", &key));
    EXPECT_FALSE(store.QueryValue(key, "Left", nullptr, nullptr));
    EXPECT_FALSE(g_cacheFilled);
    EXPECT_NE(QLocale().language(), QLocale::Welsh);
    // 7 is the tick count that the override below returns.
    EXPECT_NE(Clock::TickCount(), 7u);
    EXPECT_EQ(ShowMessage("No one answers", MsgButtons::YesNo), MsgAnswer::No);

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(store.SetValue(key, "Left", RegType::Dword, QByteArray(4, '\1')));
    g_cacheFilled = true;
    ProcessCaches::SignUp(ClearCache);
    QLocale::setDefault(QLocale(QLocale::Welsh));
    Clock::SetOverride({[] { return 7u; }, {}});
    SetMessageHandler([](const QString&, MsgButtons) { return MsgAnswer::Yes; });
}

// The test never reads the values; two of them simply make two runs.
INSTANTIATE_TEST_SUITE_P(TwoInOneProcess, EachTest, ::testing::Values(1, 2));

} // namespace
