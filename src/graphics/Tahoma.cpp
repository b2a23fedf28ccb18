/*
 * Adds two font files to Qt's font database, skipping one that is absent.
 */
#include "Tahoma.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

void RegisterTahoma()
{
    // Qt needs its application object before fonts are added, so call this after creating it.
    static const bool registered = [] {
        for (const char* path :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            if (QFile::exists(QLatin1String(path))) {
                QFontDatabase::addApplicationFont(QLatin1String(path));
            }
        }
        return true;
    }();
    Q_UNUSED(registered);
}
