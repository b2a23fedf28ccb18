"""The four sounds, synthesized: "Pop" (an item goes into the cart), "Erase"
(it comes out again), "CashReg" (checkout) and "TurnPage" (a page turns).

16-bit PCM, mono, 22050 samples a second. The noise comes from a seeded
generator, so every run writes the same files.
"""

import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * round(seconds * RATE)


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def bandpass(samples, centre, q):
    """A two-pole band-pass; `centre` is a frequency or a function of the sample index."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        f = centre(i) if callable(centre) else centre
        w = 2 * math.pi * f / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(round(seconds * RATE))]


def shaped(samples, envelope):
    return [s * envelope(i / RATE) for i, s in enumerate(samples)]


def normalised(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def faded(samples, seconds=0.004):
    """Short fades at both ends, so that no sound starts or stops with a click."""
    n = min(round(seconds * RATE), len(samples) // 2)
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def pop():
    """A round, bubbly pop: a tone that leaps up an octave and a half as it dies away."""
    length = 0.11
    out = []
    phase = 0.0
    for i in range(round(length * RATE)):
        t = i / RATE
        frequency = 380 + 900 * (1 - math.exp(-t / 0.012))
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, t / 0.002) * math.exp(-t / 0.025)
        out.append(envelope * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    return faded(normalised(out, 0.7))


def erase():
    """Two quick strokes of a rubber over paper: soft, breathy noise."""
    length = 0.32
    strokes = [(0.0, 0.15, 1.0), (0.15, 0.16, 0.75)]

    def envelope(t):
        level = 0.0
        for start, duration, gain in strokes:
            if start <= t < start + duration:
                level = gain * math.sin(math.pi * (t - start) / duration) ** 2
        return level

    hiss = bandpass(noise(length, 17), lambda i: 1800 + 900 * math.sin(i / RATE * 2 * math.pi * 6.5), 1.4)
    rub = bandpass(noise(length, 29), 420, 2.0)
    return faded(normalised(shaped(mix(hiss, [0.6 * s for s in rub]), envelope), 0.55))


def bell(frequency, seconds, decay):
    """A small bell: a few partials out of tune with each other, the high ones dying first."""
    partials = [(1.0, 1.0, 1.0), (2.76, 0.5, 0.55), (5.40, 0.25, 0.3), (8.93, 0.12, 0.18)]
    out = []
    for i in range(round(seconds * RATE)):
        t = i / RATE
        value = 0.0
        for ratio, gain, life in partials:
            value += gain * math.exp(-t / (decay * life)) * math.sin(2 * math.pi * frequency * ratio * t)
        out.append(value * min(1.0, t / 0.001))
    return out


def cash_register():
    """The drawer's mechanical clunk, then the bell's bright ring."""
    clunk_length = 0.06
    thump = [
        math.exp(-(i / RATE) / 0.012) * math.sin(2 * math.pi * 150 * i / RATE)
        for i in range(round(clunk_length * RATE))
    ]
    rattle = shaped(bandpass(noise(clunk_length, 5), 3200, 3.0), lambda t: math.exp(-t / 0.008))
    clunk = mix(thump, [0.8 * s for s in rattle])
    ring = silence(0.05) + [0.9 * s for s in bell(2093.0, 0.55, 0.16)]
    second = silence(0.085) + [0.45 * s for s in bell(2637.0, 0.515, 0.12)]
    return faded(normalised(mix(clunk, ring, second), 0.7), 0.01)


def turn_page():
    """A sheet of paper turned over: a rising swish with a flutter in it."""
    length = 0.36

    def envelope(t):
        rise = min(1.0, t / 0.09)
        fall = math.exp(-max(0.0, t - 0.12) / 0.07)
        flutter = 0.75 + 0.25 * math.sin(2 * math.pi * 38 * t)
        return rise * fall * flutter

    def centre(i):
        return 900 + 2600 * min(1.0, i / RATE / 0.25)

    swish = bandpass(noise(length, 41), centre, 0.9)
    return faded(normalised(shaped(swish, envelope), 0.6))


SOUNDS = {
    "Pop": pop,
    "Erase": erase,
    "CashReg": cash_register,
    "TurnPage": turn_page,
}


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
