#pragma once

#include <QString>
#include <QStringList>

// Qt's audio on Linux plays through a PulseAudio server (or PipeWire standing
// in for one) and complains on standard error whenever it finds none. These
// find out beforehand, as PulseAudio's own clients look for their server.
namespace SoundServer {

// The local sockets a server listens on when $PULSE_SERVER names none: the
// user's ($PULSE_RUNTIME_PATH, else $XDG_RUNTIME_DIR/pulse), then the
// system-wide one.
QStringList LocalSockets();

// Whether a server accepts a connection on one of the sockets; a socket file
// that a crashed server left behind accepts none.
bool AnyAnswers(const QStringList& sockets);

// Whether there is a server to play to: $PULSE_SERVER names one (it may be
// remote), or one of the local sockets answers.
bool Answers();

} // namespace SoundServer
