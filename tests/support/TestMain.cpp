#include "TestHome.h"

#include <QDir>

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
    const int result = RUN_ALL_TESTS();
    QDir(TestHome::Path()).removeRecursively();
    return result;
}
