#include "FileDialogs.h"

#include <QStringList>

namespace FileDialogs {

QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Pairs of description and pattern until the empty description that ends the list.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        // Several patterns are separated by ";" there and by spaces here.
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        entries << parts[i] + QLatin1String(" (") + patterns + u')';
    }
    return entries.join(QLatin1String(";;"));
}

QString QtDefaultSuffix(const QString& defaultExtension)
{
    QString suffix = defaultExtension;
    while (suffix.startsWith(u'*') || suffix.startsWith(u'.')) {
        suffix.remove(0, 1);
    }
    return suffix;
}

} // namespace FileDialogs
