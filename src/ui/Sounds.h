#pragma once

#include <QString>

#include <functional>

// The program's sounds "Pop", "Erase", "CashReg" and "TurnPage", played from
// their WAV files in the program's data folder without waiting for them.
namespace Sounds {

// Stops any sound still playing, then starts `name`. A missing file or a
// machine without a sound server or audio device plays nothing, silently.
void Play(const QString& name);

// Receives every sound played in place of the speakers (for tests); an empty
// function gives the speakers back. Returns the previous recorder.
using Recorder = std::function<void(const QString& name)>;
Recorder SetRecorder(Recorder recorder);

} // namespace Sounds
