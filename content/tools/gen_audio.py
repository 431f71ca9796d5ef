#!/usr/bin/env python3
"""Writes the game's music and sounds (content/Audio/*.ogg).

Three music loops (the title's calm one, the town's busy one, the abyss's dark one), the button
click and the sale sound, synthesised here from a few simple voices and encoded to Ogg Vorbis by
sox (Debian's sox, which scripts/bootstrap.sh installs).

Every loop is rendered on a ring: a note, an echo or a filter that runs past the loop's end goes on
at its start, so the last sample leads into the first one and the music repeats without a click.
The output repeats byte for byte: the randomness is seeded and sox runs in its repeatable mode
(a fixed stream serial number).

Run from anywhere:  python3 content/tools/gen_audio.py [OUTPUT_DIR]
OUTPUT_DIR defaults to content/Audio; the files there are committed, rerun after changing a tune.
"""
import math
import os
import random
import subprocess
import sys
from array import array

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100
QUALITY = "3"  # Vorbis quality: -1 (smallest) .. 10
PEAK = 0.7     # loudest sample of every clip, of full scale

TABLE_SIZE = 8192


def waveform(partials):
    """One period of a tone made of (harmonic, amplitude) partials, as a lookup table."""
    return [sum(a * math.sin(2 * math.pi * h * i / TABLE_SIZE) for h, a in partials)
            for i in range(TABLE_SIZE)]


SOFT = waveform([(1, 1.0), (2, 0.25), (3, 0.08)])
WARM = waveform([(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (5, 0.08)])
BELL = waveform([(1, 1.0), (2, 0.6), (3, 0.2), (5, 0.25), (7, 0.1)])
PURE = waveform([(1, 1.0)])


def hz(note):
    """Frequency of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2 ** ((note - 69) / 12)


class Ring:
    """A mono buffer whose end leads into its start: whatever runs past the end wraps around."""

    def __init__(self, seconds=None, samples=None):
        self.n = samples if samples is not None else int(round(seconds * RATE))
        self.s = array("d", bytes(8 * self.n))

    def tone(self, at, seconds, freq, amp, table=SOFT, attack=0.01, release=0.1, decay=0.0,
             wrap=True):
        """Adds a tone starting at sample `at`, held `seconds` and then released."""
        start = int(at)
        held = int(seconds * RATE)
        rel = max(1, int(release * RATE))
        att = max(1, int(attack * RATE))
        step = freq * TABLE_SIZE / RATE
        fall = math.exp(-decay / RATE) if decay else 1.0
        level = 1.0
        phase = 0.0
        n, s = self.n, self.s
        for i in range(held + rel):
            env = level
            if i < att:
                env *= i / att
            if i >= held:
                env *= 1.0 - (i - held) / rel
            k = start + i
            if k >= n:
                if not wrap:
                    break
                k %= n
            s[k] += amp * env * table[int(phase) % TABLE_SIZE]
            phase += step
            level *= fall

    def noise(self, at, seconds, amp, rng, decay=30.0, smooth=0.0):
        """Adds a burst of noise falling off at `decay` per second; `smooth` (0..1) darkens it."""
        start = int(at)
        fall = math.exp(-decay / RATE)
        level = 1.0
        last = 0.0
        for i in range(int(seconds * RATE)):
            last = smooth * last + (1.0 - smooth) * (rng.random() * 2 - 1)
            self.s[(start + i) % self.n] += amp * level * last
            level *= fall

    def echo(self, seconds, gain):
        """Feeds the ring back into itself `seconds` later, around the seam as well (two passes
        make the start hear the end)."""
        d = int(seconds * RATE)
        dry = array("d", self.s)
        out = self.s
        for _ in range(2):
            for i in range(self.n):
                out[i] = dry[i] + gain * out[i - d]  # a negative index wraps to the end

    def add(self, other):
        for i in range(self.n):
            self.s[i] += other.s[i]


def filtered_noise(n, rng, smooth):
    """Low-passed noise on a ring of n samples: the filter runs around twice, its output taken
    from the second turn, so the noise's end flows into its start."""
    raw = [rng.random() * 2 - 1 for _ in range(n)]
    out = Ring(samples=n)
    last = 0.0
    for turn in range(2):
        for i in range(n):
            last = smooth * last + (1.0 - smooth) * raw[i]
            if turn:
                out.s[i] = last
    return out


def beats(bpm, count):
    return count * 60.0 / bpm


# ---------------------------------------------------------------- the tunes
# Chords as MIDI note lists, a melody scale per tune; melodies are a seeded walk on the scale.

def walk(rng, scale, length, start, leap=2):
    """A melody of `length` scale degrees: steps of at most `leap`, kept inside the scale."""
    i = start
    out = []
    for _ in range(length):
        out.append(scale[i])
        i = min(len(scale) - 1, max(0, i + rng.randint(-leap, leap)))
    return out


def loop(bpm, bars):
    """An empty ring of `bars` bars of four beats at `bpm`, and a beat's length in samples."""
    beat = int(RATE * 60 / bpm)
    return Ring(samples=beat * 4 * bars), beat


def bar_lines(chords, bars, beat):
    """(bar, its chord, its first sample) for every bar, the chords going round."""
    for bar in range(bars):
        yield bar, chords[bar % len(chords)], bar * 4 * beat


def title():
    """Calm: slow pad chords, a soft arpeggio and a sparse bell melody, with an echo."""
    bpm, bars = 75, 16
    ring, beat = loop(bpm, bars)
    rng = random.Random(1001)
    chords = [[48, 55, 60, 64], [45, 52, 57, 60], [41, 48, 53, 57], [43, 50, 55, 59]]  # C Am F G
    scale = [67, 69, 72, 74, 76, 79, 81, 84]
    melody = walk(rng, scale, bars * 2, 2)
    for bar, chord, at in bar_lines(chords, bars, beat):
        for note in chord:
            ring.tone(at, beats(bpm, 4), hz(note), 0.10, WARM, attack=0.6, release=1.2)
        for e in range(8):
            note = chord[[0, 1, 2, 3, 2, 1, 2, 3][e]] + 12
            ring.tone(at + e * beat // 2, beats(bpm, 0.5), hz(note), 0.08, SOFT,
                      attack=0.005, release=0.6, decay=3.0)
        for h in range(2):
            if rng.random() < 0.75:
                ring.tone(at + h * 2 * beat, beats(bpm, 1.5), hz(melody[bar * 2 + h]), 0.12, BELL,
                          attack=0.01, release=1.0, decay=1.5)
    ring.echo(beats(bpm, 1.5), 0.35)
    return ring


def town():
    """Busy: a walking bass, chord stabs on the off-beats, a quick melody and a drum kit."""
    bpm, bars = 120, 24
    ring, beat = loop(bpm, bars)
    rng = random.Random(2002)
    chords = [[43, 55, 59, 62], [38, 54, 57, 62], [40, 55, 59, 64], [36, 55, 60, 64]]  # G D Em C
    scale = [67, 69, 71, 74, 76, 79, 81, 83]
    melody = walk(rng, scale, bars * 8, 3)
    for bar, chord, at in bar_lines(chords, bars, beat):
        root = chord[0]
        for q, step in enumerate([0, 7, 12, 7]):
            ring.tone(at + q * beat, beats(bpm, 0.8), hz(root + step), 0.20, WARM,
                      attack=0.005, release=0.05, decay=4.0)
        for q in range(4):
            for note in chord[1:]:
                ring.tone(at + q * beat + beat // 2, beats(bpm, 0.2), hz(note), 0.05, WARM,
                          attack=0.003, release=0.08, decay=8.0)
        phrase = bar % 8 < 6  # two bars in eight leave the melody out
        for e in range(8):
            if phrase and rng.random() < 0.8:
                ring.tone(at + e * beat // 2, beats(bpm, 0.4), hz(melody[bar * 8 + e]), 0.10, BELL,
                          attack=0.004, release=0.1, decay=5.0)
        for q in range(4):
            t = at + q * beat
            if q % 2 == 0:  # kick: a falling sine
                ring.tone(t, 0.12, 60, 0.32, PURE, attack=0.002, release=0.05, decay=25.0)
            else:           # snare: a noise burst
                ring.noise(t, 0.15, 0.18, rng, decay=28.0, smooth=0.3)
            for h in range(2):  # hi-hat on the eighths
                ring.noise(t + h * beat // 2, 0.04, 0.06, rng, decay=90.0)
    return ring


def abyss():
    """Dark: a low drone breathing slowly, a dark wind, and now and then a deep bell."""
    bpm, bars = 60, 10
    drone, beat = loop(bpm, bars)
    n = drone.n
    rng = random.Random(3003)
    ring = filtered_noise(n, rng, 0.995)
    for i in range(n):  # the wind swells three times a loop
        ring.s[i] *= 1.2 * (0.6 + 0.4 * math.sin(2 * math.pi * 3 * i / n))
    for note, amp in [(38, 0.16), (45, 0.10), (50, 0.07), (51, 0.03)]:  # D, A, D and a sour E-flat
        cycles = round(hz(note) * n / RATE)  # a whole number of periods a loop: no jump at the seam
        drone.tone(0, n / RATE, cycles * RATE / n, amp, WARM, attack=0.001, release=0.001)
    for i in range(n):  # breathing: five slow swells a loop
        drone.s[i] *= 0.7 + 0.3 * math.sin(2 * math.pi * 5 * i / n)
    ring.add(drone)
    scale = [50, 51, 53, 55, 57, 58, 62]  # D phrygian, low
    for bar in range(bars):
        for h in range(2):
            if rng.random() < 0.55:
                at = (bar * 4 + h * 2 + rng.choice([0, 1])) * beat
                ring.tone(at, 1.5, hz(rng.choice(scale)), 0.13, BELL, attack=0.01, release=2.5,
                          decay=1.0)
    ring.echo(beats(bpm, 0.75), 0.45)
    return ring


def click():
    """A short, bright tick."""
    ring = Ring(seconds=0.06)
    rng = random.Random(4004)
    ring.tone(0, 0.04, 1900, 0.8, SOFT, attack=0.0005, release=0.015, decay=90.0, wrap=False)
    ring.noise(0, 0.006, 0.3, rng, decay=500.0)
    return ring


def sell():
    """Coins: two bright bells one after the other, over a little jingle."""
    ring = Ring(seconds=0.9)
    rng = random.Random(5005)
    ring.tone(0, 0.1, hz(88), 0.5, BELL, attack=0.002, release=0.5, decay=6.0, wrap=False)
    ring.tone(int(0.09 * RATE), 0.15, hz(93), 0.6, BELL, attack=0.002, release=0.6, decay=5.0,
              wrap=False)
    for k in range(6):
        at = int((0.02 + 0.05 * k) * RATE)
        ring.tone(at, 0.03, hz(rng.choice([100, 103, 105, 107])), 0.12, PURE, attack=0.001,
                  release=0.06, decay=30.0, wrap=False)
    return ring


CLIPS = {"bgm_title": title, "bgm_town": town, "bgm_abyss": abyss, "click": click, "sell": sell}


def encode(ring, path):
    """Scales the clip to PEAK and has sox write it as Ogg Vorbis, in its repeatable mode."""
    top = max(abs(v) for v in ring.s) or 1.0
    pcm = array("h", (int(round(v * PEAK / top * 32767)) for v in ring.s))
    if sys.byteorder != "little":
        pcm.byteswap()
    subprocess.run(["sox", "-R", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-L",
                    "-c", "1", "-", "-C", QUALITY, path], input=pcm.tobytes(), check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "Audio")
    os.makedirs(out, exist_ok=True)
    for name, make in CLIPS.items():
        encode(make(), os.path.join(out, name + ".ogg"))


if __name__ == "__main__":
    main()
