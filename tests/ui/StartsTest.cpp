// The real program as a desktop starts it: with standard error on a pipe
// nobody reads.
#include "FirstNameCentre.h"
#include "QtPrinters.h"
#include "SampleList.h"
#include "SpawnedProgram.h"
#include "UnwritableStorage.h"
#include "VirtualDisplay.h"

#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kProgram = PELMORA_EXECUTABLE;

std::string Entry(const char* name, const QString& value)
{
    return std::string(name) + '=' + value.toStdString();
}

// The program's texts in English, as the boxes are worded in the tests' locale.
const std::string kEnglish = "LC_ALL=en_US.UTF-8";

const QString kMilkPurchased = QStringLiteral("\"Milk\",\"gal\",1.000000,3.190000,0,1,");

// ---- Standard error on a pipe whose reader has gone ----

struct PlatformCase
{
    const char* name;
    bool virtualDisplay;
};

void PrintTo(const PlatformCase& platform, std::ostream* out)
{
    *out << platform.name;
}

class ClosedPipeTest : public ::testing::TestWithParam<PlatformCase>
{
};

// The platform writes to standard error as the window shows (offscreen), and
// a quit whose save fails writes its message there before the list goes to
// its rescue copy.
TEST_P(ClosedPipeTest, TheProgramRunsAndItsLastSaveFailsIntoARescueCopy)
{
    std::unique_ptr<VirtualDisplay> display;
    std::vector<std::string> environment = {
        kEnglish, Entry("LD_PRELOAD", QStringLiteral(CLICK_INJECTOR)),
        // A sanitized build's runtime need not come first for the injector.
        "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS").toStdString() +
            ":verify_asan_link_order=0"};
    if (GetParam().virtualDisplay) {
        display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->Name().isEmpty()) << "Xvfb did not start";
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back(Entry("DISPLAY", display->Name()));
    }
    WriteStorageFile(SampleLines());
    const QPoint milk = FirstNameCentre(QStringLiteral("Milk"));
    environment.push_back(
        Entry("PELMORA_TEST_CLICK", QStringLiteral("%1,%2").arg(milk.x()).arg(milk.y())));

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ::close(pipe[0]);
    SpawnedProgram program(kProgram, environment, pipe[1]);
    ::close(pipe[1]);
    ASSERT_TRUE(program.WaitUntilRunning()) << "wait status " << program.Status();
    // The click on Milk, queued as the window painted, has been handled.
    QThread::msleep(300);
    ASSERT_TRUE(program.WaitUntilRunning());

    BlockDocumentsFolder();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_TRUE(program.EndedNormally()) << "wait status " << program.Status();
    const QStringList copies = RescueCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(WrittenListText(copies[0]).contains(kMilkPurchased));
}

INSTANTIATE_TEST_SUITE_P(Platforms, ClosedPipeTest,
                         ::testing::Values(PlatformCase{"Offscreen", false},
                                           PlatformCase{"Desktop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
