/*
 * Supplies ready-made shopping lists as lines of comma-separated text and writes them to the
 * program's storage file. A test picks a list, adds lines to a copy of it if it needs more, and
 * calls WriteStorageFile() before the program starts. Tests that read the saved list back take the
 * path from SampleStoragePath() as well, so both sides mean the same file.
 */
#pragma once

#include "platform/DataPaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

// A storage file with a dozen items: some purchased, coupons, taxable items
// (negative prices) and categories with their locations.
inline QString SampleStoragePath()
{
    return DataPaths::MapDevicePath(QStringLiteral("/My Documents/Pelmora.PLMA"));
}

inline void WriteStorageFile(const QStringList& lines)
{
    QString text = QStringLiteral("Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n");
    for (const QString& line : lines) {
        text += line + QStringLiteral("\r\n");
    }
    QFile file(SampleStoragePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toLatin1());
}

// The same list with French names, for pictures of the French texts.
inline const QStringList& FrenchSampleLines()
{
    // Row for row the quantities, prices, flags and bracketed numbers are those of SampleLines(),
    // so pictures of the two lists differ only in the texts.
    static const QStringList lines = {
        QStringLiteral("\"Lait\",\"l\",1,3.19,0,0,\"+*(03)+Laitages+\""),
        QStringLiteral("\"Pain\",\"\",2,2.49,0,1,\"+*(07)+Boulangerie+\""),
        QStringLiteral("\"Oeufs\",\"douz\",1,1.99,1,0,\"+*(03)+Laitages+\""),
        QStringLiteral("\"Pommes\",\"kg\",2.5,1.29,0,0,\"+*(01)+Primeurs+\""),
        QStringLiteral("\"Caf\u00e9\",\"\",1,7.99,0,1,\"+*(09)+\""),
        QStringLiteral("\"Liquide vaisselle\",\"\",1,-3.49,0,0,\"+*(12)+Maison+\""),
        QStringLiteral("\"Tomates\",\"\",4,0.50,0,0,\"+*(01)+Primeurs+\""),
        QStringLiteral("\"Fromage\",\"kg\",0.75,5.99,1,0,\"+*(03)+Laitages+\""),
        QStringLiteral("\"P\u00e2tes\",\"\",3,1.25,0,1,\"+*(05)+\""),
        QStringLiteral("\"Jus de pomme\",\"\",1,3.49,0,0,\"+*(03)+Laitages+\""),
        QStringLiteral("\"Piles\",\"paq\",1,-6.99,0,0,\"+*(12)+Maison+\""),
        QStringLiteral("\"C\u00e9r\u00e9ales\",\"\",2,3.79,1,1,\"+*(05)+\""),
    };
    return lines;
}

inline const QStringList& SampleLines()
{
    // Other tests count on these rows: PocketCookWindowTest on there being twelve, with Tomatoes
    // but no Flour, and RunPelmoraTest on Milk's unit, price and unpurchased state.
    static const QStringList lines = {
        QStringLiteral("\"Milk\",\"gal\",1,3.19,0,0,\"+*(03)+Dairy+\""),
        QStringLiteral("\"Bread\",\"\",2,2.49,0,1,\"+*(07)+Bakery+\""),
        QStringLiteral("\"Eggs\",\"doz\",1,1.99,1,0,\"+*(03)+Dairy+\""),
        QStringLiteral("\"Apples\",\"lb\",2.5,1.29,0,0,\"+*(01)+Produce+\""),
        QStringLiteral("\"Coffee\",\"\",1,7.99,0,1,\"+*(09)+\""),
        QStringLiteral("\"Dish Soap\",\"\",1,-3.49,0,0,\"+*(12)+Household+\""),
        QStringLiteral("\"Tomatoes\",\"\",4,0.50,0,0,\"+*(01)+Produce+\""),
        QStringLiteral("\"Cheese\",\"lb\",0.75,5.99,1,0,\"+*(03)+Dairy+\""),
        QStringLiteral("\"Pasta\",\"\",3,1.25,0,1,\"+*(05)+\""),
        QStringLiteral("\"Orange Juice\",\"\",1,3.49,0,0,\"+*(03)+Dairy+\""),
        QStringLiteral("\"Batteries\",\"pkg\",1,-6.99,0,0,\"+*(12)+Household+\""),
        QStringLiteral("\"Cereal\",\"\",2,3.79,1,1,\"+*(05)+\""),
    };
    return lines;
}

// Memorized items (quantity 0) for the Choose Items mode to offer.
inline const QStringList& MemorizedSampleLines()
{
    // None of these names is in SampleLines(), so both lists can go into one file without a
    // duplicate.
    static const QStringList lines = {
        QStringLiteral("\"Bananas\",\"lb\",0,0.59,0,0,\"+*(01)+Produce+\""),
        QStringLiteral("\"Butter\",\"\",0,3.99,0,0,\"+*(03)+Dairy+\""),
        QStringLiteral("\"Flour\",\"\",0,2.29,0,0,\"+*(05)+\""),
        QStringLiteral("\"Onions\",\"lb\",0,0.99,0,0,\"+*(01)+Produce+\""),
        QStringLiteral("\"Rice\",\"\",0,1.89,0,0,\"+*(05)+\""),
        QStringLiteral("\"Yogurt\",\"\",0,0.89,0,0,\"+*(03)+Dairy+\""),
    };
    return lines;
}
