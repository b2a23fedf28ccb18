#pragma once

#include "TestHome.h"

#include "platform/DataPaths.h"

#include <QFile>
#include <QString>

// The storage file with `listItems` items on the list (every fifth purchased,
// every seventh with a coupon, categories and locations) and `memorized`
// memorized items after them, as the program writes it.
inline void WriteBenchStorageFile(int listItems, int memorized)
{
    QByteArray text = "Name, Unit, Qty, Price, Coupon, Purchased, Categories\r\n";
    for (int i = 0; i < listItems; ++i) {
        text += QStringLiteral("\"List item %1\",\"lb\",%2.000000,%3.490000,%4,%5,"
                               "\"+*(%6)+Aisle %7+\"\r\n")
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(1 + i % 3)
                    .arg(i % 20)
                    .arg(i % 7 == 0 ? 1 : 0)
                    .arg(i % 5 == 0 ? 1 : 0)
                    .arg(i % 30 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 12)
                    .toLatin1();
    }
    for (int i = 0; i < memorized; ++i) {
        text += QStringLiteral("\"Memorized item %1\",\"\",0.000000,%2.990000,0,0,\"+*(05)+\"\r\n")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i % 50)
                    .toLatin1();
    }
    // UTF-16 as the program writes it.
    QByteArray wide;
    wide.reserve(text.size() * 2);
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    QFile file(DataPaths::MapDevicePath(QStringLiteral("/My Documents/Pelmora.PLMA")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(wide);
}
