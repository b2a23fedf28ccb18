#include "TestHome.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(TestHome, HomeIsTemporary)
{
    EXPECT_EQ(QDir::homePath(), TestHome::Path());
    EXPECT_TRUE(QDir(TestHome::Path() + "/Documents").exists());
}
