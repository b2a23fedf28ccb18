/*
 * Makes a temporary home before gtest and the application object start, installs the per-test
 * resets once that object exists, then runs the tests and removes the home.
 */
#include "FreshProcessState.h"
#include "TestHome.h"

#include <gtest/gtest.h>

#ifdef PELMORA_TEST_GUI
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

int main(int argc, char* argv[])
{
    TestHome::Setup();
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    FreshProcessState::InstallForEachTest();
    const int result = RUN_ALL_TESTS();
    TestHome::Remove();
    return result;
}
