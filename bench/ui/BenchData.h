#pragma once

#include "platform/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>

// A home of its own for a benchmark: HOME and the XDG folders in `root`.
inline void UseHome(const QString& root)
{
    for (const char* sub : {".local/share", ".config", "Documents", "share", "runtime"}) {
        QDir(root).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto set = [&root](const char* name, const char* sub) {
        setenv(name, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    };
    set("HOME", "");
    set("XDG_DATA_HOME", "/.local/share");
    set("XDG_CONFIG_HOME", "/.config");
    set("XDG_DATA_DIRS", "/share");
    set("XDG_DOCUMENTS_DIR", "/Documents");
    set("XDG_RUNTIME_DIR", "/runtime");
}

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
