#!/usr/bin/env python3
"""Writes the event sounds Added.wav, Group.wav and Updated.wav into resources/.

Each is a short, soft chime: a few sine notes with a quick attack and a gentle decay,
22050 Hz, 16-bit mono. Run it again after changing the notes below.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# (frequency in Hz, start in s, length in s) for each note.
SOUNDS = {
    "Added.wav": [(784.0, 0.00, 0.22), (1046.5, 0.09, 0.30)],            # G5 then C6: rising
    "Group.wav": [(659.3, 0.00, 0.18), (784.0, 0.07, 0.20), (987.8, 0.14, 0.30)],  # E G B
    "Updated.wav": [(880.0, 0.00, 0.25)],                                   # a single A5
}


def render(notes):
    length = max(start + dur for _, start, dur in notes)
    samples = [0.0] * int(RATE * length)
    for freq, start, dur in notes:
        first = int(RATE * start)
        for i in range(int(RATE * dur)):
            t = i / RATE
            attack = min(1.0, t / 0.008)
            decay = math.exp(-t * 9.0)
            # A touch of the octave above makes it sound like a small bell.
            tone = math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(4 * math.pi * freq * t)
            samples[first + i] += 0.32 * attack * decay * tone
    peak = max(1.0, max(abs(s) for s in samples))
    return b"".join(struct.pack("<h", int(32767 * 0.9 * s / peak)) for s in samples)


def main(folder):
    for name, notes in SOUNDS.items():
        with wave.open(str(Path(folder) / name), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(render(notes))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources")
