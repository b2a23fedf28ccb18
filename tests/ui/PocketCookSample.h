#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Runs tools/pocket-cook-sample.sh in the test's home with this build's
// programs; what it wrote on standard error when it failed.
inline bool RunPocketCookSample(QString* errors)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELMORA_BUILD"), QStringLiteral(PELMORA_BUILD_DIR));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(PELMORA_SOURCE_DIR "/tools/pocket-cook-sample.sh")});
    const bool ran = script.waitForFinished(60000) && script.exitCode() == 0;
    *errors = QString::fromLocal8Bit(script.readAllStandardError());
    return ran;
}
