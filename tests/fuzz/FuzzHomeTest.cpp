#include "FuzzHome.h"

#include "platform/DataPaths.h"

#include <QDir>

#include <gtest/gtest.h>

// Inputs each read only in part leave a copy of the storage file beside it;
// left for the next input, such copies pile up by the thousand and each new
// one looks for a free name past all of them.
TEST(FuzzHome, EachInputStartsWithAnEmptyDocumentsFolder)
{
    const QDir documents(DataPaths::DocumentsDir());
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
    for (int input = 0; input < 3; ++input) {
        FuzzHome::FreshStorage storage;
        EXPECT_TRUE(documents.isEmpty(everything))
            << "input " << input << ": "
            << documents.entryList(everything).join(u' ').toStdString();
        // The read stops at the negative quantity.
        const QByteArray file = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\n"
                                "\"Item " +
                                QByteArray::number(input) +
                                "\",\"\",1,1,0,0,\"\"\n"
                                "\"Eggs\",\"doz\",-1,2,0,0,\"\"\n";
        FuzzHome::FreshStorage::WriteFile(FuzzHome::FreshStorage::StoragePath(), file);
        storage.Data().ReadListFile();
        ASSERT_EQ(documents.entryList({"Pelmora.unread-*"}, QDir::Files).size(), 1);
    }
}
