#!/usr/bin/env python3
"""Writes the game's sounds into content/sounds/ as short WAV files synthesized from tones and noise.

Run it again after changing a recipe here; the output is the same on every run (fixed noise seed).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")


def envelope(t, length, attack=0.005, release=None):
    release = release if release is not None else length * 0.6
    if t < attack:
        return t / attack
    left = length - t
    return max(0.0, min(1.0, left / release)) if left < release else 1.0


def tone(freq, length, volume=0.5, shape="sine", glide=0.0, attack=0.005, release=None):
    samples = []
    phase = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        f = freq * (1 + glide * t / length)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.4
        else:  # triangle
            v = 2 / math.pi * math.asin(math.sin(phase))
        samples.append(v * volume * envelope(t, length, attack, release))
    return samples


def noise(length, volume=0.5, smooth=0.0, seed=1):
    rng = random.Random(seed)
    samples, last = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        samples.append(last * volume * envelope(t, length, 0.002, length * 0.9))
    return samples


def mix(*tracks):
    out = [0.0] * max(len(t) for t in tracks)
    for track in tracks:
        for i, v in enumerate(track):
            out[i] += v
    return out


def after(seconds, samples):
    return [0.0] * int(RATE * seconds) + samples


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in samples))


def bubbles(seed, count, span, low, high):
    rng = random.Random(seed)
    return mix(*[after(rng.uniform(0, span), tone(rng.uniform(low, high), 0.06, 0.35, glide=0.8)) for _ in range(count)])


def melody(notes, beat, volume=0.25):
    track = []
    for note in notes:
        track += tone(440 * 2 ** ((note - 69) / 12), beat, volume, "triangle", release=beat * 0.7) if note else [0.0] * int(RATE * beat)
    return track


SOUNDS = {
    "click": lambda: tone(1400, 0.04, 0.6, "square", glide=-0.3, release=0.03),
    "stomp": lambda: mix(tone(90, 0.25, 0.9, glide=-0.5), noise(0.12, 0.5, smooth=0.7)),
    "coins": lambda: mix(tone(1976, 0.12, 0.4), after(0.07, tone(2637, 0.18, 0.4))),
    "Beetle": lambda: mix(*[after(i * 0.05, tone(620 + 40 * (i % 2), 0.04, 0.3, "square")) for i in range(6)]),
    "Premiums": lambda: mix(*[after(i * 0.06, tone(f, 0.25, 0.35)) for i, f in enumerate([1047, 1319, 1568, 2093])]),
    "Seeds": lambda: mix(tone(660, 0.08, 0.4), after(0.06, tone(880, 0.1, 0.4))),
    "bubblepop": lambda: tone(500, 0.09, 0.7, glide=2.0, release=0.05),
    "WorkshopLevelUp": lambda: melody([72, 76, 79, 84, 0, 84], 0.1, 0.5),
    "liquid1": lambda: bubbles(7, 9, 0.3, 300, 900),
    "pour": lambda: mix(noise(0.6, 0.35, smooth=0.93, seed=3), bubbles(11, 14, 0.5, 250, 700)),
    # A quiet loop for the music bus: a slow arpeggio over two chords.
    "workshop_theme": lambda: melody([60, 64, 67, 72, 67, 64, 57, 60, 64, 69, 64, 60, 53, 57, 60, 65, 60, 57, 55, 59, 62, 67, 62, 59], 0.33),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())


if __name__ == "__main__":
    main()
