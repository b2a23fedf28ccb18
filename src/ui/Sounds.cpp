#include "Sounds.h"

#include "SoundServer.h"

#include "platform/DataPaths.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace Sounds {
namespace {

Recorder g_recorder;

// The effects made so far, by name; owned by the application object, so they
// go away with it.
QHash<QString, QSoundEffect*>& Effects()
{
    static QHash<QString, QSoundEffect*> effects;
    return effects;
}

// Asked once: without a device Qt's audio would write a warning for every sound.
bool CanPlay()
{
    static const bool canPlay =
        SoundServer::Answers() && !QMediaDevices::defaultAudioOutput().isNull();
    return canPlay;
}

QSoundEffect* EffectFor(const QString& name)
{
    QHash<QString, QSoundEffect*>& effects = Effects();
    const auto found = effects.constFind(name);
    if (found != effects.constEnd()) {
        return found.value();
    }
    const QString path = DataPaths::FindProgramData(QStringLiteral("sounds/%1.wav").arg(name));
    QSoundEffect* effect = nullptr;
    if (!path.isEmpty() && QCoreApplication::instance() && CanPlay()) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        QObject::connect(effect, &QObject::destroyed, [name] { Effects().remove(name); });
    }
    effects.insert(name, effect);
    return effect;
}

} // namespace

void Play(const QString& name)
{
    if (g_recorder) {
        g_recorder(name);
        return;
    }
    for (QSoundEffect* effect : std::as_const(Effects())) {
        if (effect) {
            effect->stop();
        }
    }
    if (QSoundEffect* effect = EffectFor(name)) {
        effect->play();
    }
}

Recorder SetRecorder(Recorder recorder)
{
    return std::exchange(g_recorder, std::move(recorder));
}

} // namespace Sounds
