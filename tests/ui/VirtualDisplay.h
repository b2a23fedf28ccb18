#pragma once

#include <QProcess>
#include <QString>

// An X server of its own (Xvfb) for a test to run the program on the xcb
// platform, as on a desktop; it goes with the object.
class VirtualDisplay final
{
public:
    VirtualDisplay()
    {
        // Xvfb picks a free display and writes its number once it accepts clients.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24")});
        while (m_server.waitForReadyRead(10000)) {
            m_display += QString::fromLatin1(m_server.readAllStandardOutput());
            if (m_display.endsWith(QLatin1Char('\n'))) {
                m_display = QLatin1Char(':') + m_display.trimmed();
                return;
            }
        }
        m_display.clear();
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", empty when the server did not start.
    const QString& Name() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
