#!/usr/bin/env python3
"""Synthesises the game's sounds (the table's cards, the menu's slides, a won game) as 16-bit
mono WAV files under assets/Sound/.

Every sound is shaped noise, the way paper and felt sound: bursts of filtered noise with a fast
attack and an exponential decay, a few damped low resonances for the knocks, no steady tones.
Each file is normalised to a peak of -6 dBFS and faded in and out so that it starts and ends on
silence. The random source has a fixed seed, so a run writes the same files every time.

    python3 tools/sound/make_sounds.py            # rewrite the files
    python3 tools/sound/make_sounds.py --list     # print each file's length and peak
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Sound")
RATE = 44100
PEAK = 10 ** (-6.0 / 20)          # -6 dBFS
FADE_IN = 0.0015                  # seconds
FADE_OUT = 0.008


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst as needed."""
    start = int(round(at * RATE))
    need = start + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


class Biquad:
    """A second-order filter after the usual audio-cookbook formulas."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set("lowpass", 1000.0, 0.707)

    def set(self, kind, freq, q):
        w = 2 * math.pi * min(freq, RATE * 0.45) / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2 * q)
        if kind == "lowpass":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif kind == "highpass":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        else:  # band-pass, 0 dB peak
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = a1 / a0, a2 / a0

    def step(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def filtered_noise(rng, seconds, kind, freq, q=0.707, freq_end=None):
    """Noise through a filter whose frequency may glide (exponentially) to freq_end."""
    n = int(round(seconds * RATE))
    f = Biquad()
    out = []
    for i in range(n):
        if i % 32 == 0:
            fr = freq if freq_end is None else freq * (freq_end / freq) ** (i / max(n - 1, 1))
            f.set(kind, fr, q)
        out.append(f.step(rng.uniform(-1.0, 1.0)))
    return out


def envelope(samples, attack, decay, hold=0.0):
    """A linear rise over `attack` seconds, an optional hold, then exp(-t / decay)."""
    out = []
    a = max(int(attack * RATE), 1)
    h = int(hold * RATE)
    for i, v in enumerate(samples):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            g = math.exp(-(i - a - h) / (decay * RATE))
        out.append(v * g)
    return out


def damped(freq, seconds, decay, freq_end=None):
    """A damped resonance, such as a knock on a wooden table; it dies long before a tone forms."""
    n = int(round(seconds * RATE))
    out, phase = [], 0.0
    for i in range(n):
        fr = freq if freq_end is None else freq + (freq_end - freq) * i / max(n - 1, 1)
        phase += 2 * math.pi * fr / RATE
        out.append(math.sin(phase) * math.exp(-i / (decay * RATE)))
    return envelope(out, 0.001, 1e9)


def finish(samples, length=None):
    """Trims or pads to length, takes off the DC and the harsh top (the sounds are meant to be
    soft), fades both ends and normalises to PEAK."""
    if length is not None:
        n = int(round(length * RATE))
        samples = (samples + [0.0] * n)[:n]
    hp, lp = Biquad(), Biquad()
    hp.set("highpass", 40.0, 0.707)
    lp.set("lowpass", 8500.0, 0.707)
    samples = [lp.step(hp.step(v)) for v in samples]
    fi, fo = int(FADE_IN * RATE), int(FADE_OUT * RATE)
    n = len(samples)
    for i in range(fi):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    samples[0] = samples[-1] = 0.0
    top = max(abs(v) for v in samples) or 1.0
    return [v * PEAK / top for v in samples]


# ---------------------------------------------------------------------------------------------
# The sounds.

def tap(rng, weight=1.0):
    """A card laid on felt: a muffled paper tap over a soft low thud."""
    body = envelope(filtered_noise(rng, 0.08, "lowpass", 1800, 0.8), 0.0015, 0.011)
    click = envelope(filtered_noise(rng, 0.02, "bandpass", 3200, 1.2), 0.0005, 0.003)
    thud = damped(150, 0.08, 0.014, freq_end=95)
    out = mix([], body, 0, 1.0)
    mix(out, click, 0, 0.35)
    mix(out, thud, 0, 0.55 * weight)
    return out


def flick(rng, seconds=0.11, lo=1800, hi=5200, peak_at=0.35, decay=0.022):
    """A card sliding off the pile: band-passed noise that swells, brightens and fades."""
    n = int(round(seconds * RATE))
    noise = filtered_noise(rng, seconds, "bandpass", lo, 1.1, freq_end=hi)
    peak = max(int(peak_at * n), 1)
    out = []
    for i, v in enumerate(noise):
        if i < peak:
            g = (i / peak) ** 1.6
        else:
            g = math.exp(-(i - peak) / (decay * RATE))
        # The last few milliseconds close to nothing, so the burst has no edge of its own.
        g *= min(1.0, (n - 1 - i) / (0.005 * RATE))
        out.append(v * g)
    # The soft snap of the card leaving the others.
    snap = envelope(filtered_noise(rng, 0.015, "bandpass", 4200, 1.5), 0.0004, 0.002)
    mix(out, snap, peak / RATE, 0.35)
    return out


def place_card(rng):
    return finish(tap(rng), 0.085)


def draw_card1(rng):
    return finish(flick(rng, 0.12), 0.125)


def draw_card3(rng):
    out = []
    for i, (at, gain) in enumerate(((0.0, 0.8), (0.062, 1.0), (0.124, 0.9))):
        mix(out, flick(rng, 0.08, lo=1700 + 150 * i, hi=4600 + 300 * i, peak_at=0.3,
                       decay=0.012), at, gain)
    return finish(out, 0.22)


def card_error(rng):
    """Two muted knocks on the table, the second a little softer."""
    def knock(gain):
        k = mix([], damped(120, 0.12, 0.02, freq_end=100), 0, 1.0)
        mix(k, damped(235, 0.08, 0.012), 0, 0.45)
        mix(k, envelope(filtered_noise(rng, 0.05, "lowpass", 900, 0.7), 0.001, 0.008), 0, 0.8)
        return [v * gain for v in k]
    out = mix([], knock(1.0), 0.0)
    mix(out, knock(0.75), 0.115)
    return finish(out, 0.26)


def undo(rng):
    """A swish played backwards: it swells from nothing and ends in a soft landing."""
    forward = flick(rng, 0.15, lo=1500, hi=4600, peak_at=0.2)
    back = list(reversed(forward))
    out = mix([], back, 0.0)
    mix(out, tap(rng, 0.5), len(back) / RATE - 0.01, 0.45)
    return finish(out, 0.2)


def new_deal(rng):
    """A riffle shuffle: a quick train of card snaps that speeds up and slows again, over a
    bed of soft rustle."""
    length = 0.55
    out = silence(length)
    bed = filtered_noise(rng, length, "bandpass", 2500, 0.6, freq_end=3400)
    n = len(bed)
    for i in range(n):
        t = i / n
        bed[i] *= (math.sin(math.pi * min(t / 0.92, 1.0)) ** 1.5) * 0.22
    mix(out, bed, 0.0)
    t = 0.012
    k = 0
    while t < length - 0.07:
        # Snaps are closest together in the middle of the riffle.
        phase = t / length
        gap = 0.024 - 0.013 * math.sin(math.pi * phase)
        snap = envelope(filtered_noise(rng, 0.02, "bandpass", rng.uniform(2800, 5200), 1.4),
                        0.0004, 0.0028)
        gain = (0.55 + 0.45 * math.sin(math.pi * phase)) * rng.uniform(0.75, 1.0)
        mix(out, snap, t, gain)
        t += gap * rng.uniform(0.85, 1.15)
        k += 1
    # The deck squared up at the end.
    mix(out, tap(rng, 0.6), length - 0.085, 0.55)
    return finish(out, length)


def cardbacksite(rng):
    """A soft flip: the card turns over in the air and lands lightly."""
    out = mix([], flick(rng, 0.09, lo=2200, hi=4200, peak_at=0.45), 0.0, 0.8)
    mix(out, tap(rng, 0.4), 0.075, 0.6)
    return finish(out, 0.16)


def swish(rng, seconds, lo, hi, peak_at):
    """Air moved by a panel sliding past: a broad band of noise gliding from lo to hi, with a
    slow swell and a long, soft tail (no snap: nothing touches)."""
    n = int(round(seconds * RATE))
    noise = filtered_noise(rng, seconds, "bandpass", lo, 0.55, freq_end=hi)
    peak = max(int(peak_at * n), 1)
    out = []
    for i, v in enumerate(noise):
        if i < peak:
            g = math.sin(0.5 * math.pi * i / peak) ** 2
        else:
            g = math.exp(-(i - peak) / (0.05 * RATE))
        g *= min(1.0, (n - 1 - i) / (0.012 * RATE))
        out.append(v * g)
    return out


def main_menu_slide_in(rng):
    """The menu slides up into view: a swish that rises and brightens, landing on a light tap."""
    out = mix([], swish(rng, 0.2, 700, 2600, 0.55), 0.0)
    mix(out, tap(rng, 0.3), 0.15, 0.25)
    return finish(out, 0.24)


def main_menu_slide_out(rng):
    """The menu slides away: the same swish falling and darkening, with no landing."""
    return finish(swish(rng, 0.2, 2400, 650, 0.35), 0.21)


def victory(rng):
    """A won game: a flurry of light card snaps rising in pitch and closing in, over a shimmer that
    brightens, then a soft round knock and the shimmer dying away. Longer and brighter than the
    table's sounds, still no steady tone."""
    length = 1.1
    out = silence(length)
    shimmer = filtered_noise(rng, length, "bandpass", 2200, 0.9, freq_end=6800)
    n = len(shimmer)
    for i in range(n):
        t = i / n
        rise = min(t / 0.55, 1.0)
        fall = math.exp(-max(t - 0.55, 0.0) * length / 0.16)
        shimmer[i] *= (math.sin(0.5 * math.pi * rise) ** 2) * fall * 0.18
    mix(out, shimmer, 0.0)
    t, k = 0.02, 0
    while t < 0.62:
        phase = t / 0.62
        snap = envelope(filtered_noise(rng, 0.025, "bandpass", 2600 + 3400 * phase + rng.uniform(-300, 300), 1.6),
                        0.0005, 0.004)
        mix(out, snap, t, (0.35 + 0.65 * phase) * rng.uniform(0.8, 1.0))
        t += (0.075 - 0.045 * phase) * rng.uniform(0.85, 1.15)
        k += 1
    # The close: two soft resonances a fifth apart, damped long before they ring.
    mix(out, damped(392, 0.35, 0.07), 0.64, 0.30)
    mix(out, damped(588, 0.3, 0.055), 0.66, 0.22)
    mix(out, envelope(filtered_noise(rng, 0.3, "bandpass", 5200, 0.8), 0.002, 0.06), 0.64, 0.45)
    return finish(out, length)


SOUNDS = [
    ("place_card-wav.wav", place_card),
    ("draw_card1-wav.wav", draw_card1),
    ("draw_card3-wav.wav", draw_card3),
    ("card_error-wav.wav", card_error),
    ("undo.wav", undo),
    ("new_deal-wav.wav", new_deal),
    ("cardbacksite-wav.wav", cardbacksite),
    ("victory-wav.wav", victory),
    ("main_menu_slide_in-wav.wav", main_menu_slide_in),
    ("main_menu_slide_out-wav.wav", main_menu_slide_out),
]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                               for v in samples))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--list", action="store_true", help="print length and peak of each sound")
    ap.add_argument("--out", default=OUT_DIR, help="folder to write to (default: assets/Sound)")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for i, (name, make) in enumerate(SOUNDS):
        rng = random.Random(7919 + i)
        samples = make(rng)
        write_wav(os.path.join(args.out, name), samples)
        if args.list:
            top = max(abs(v) for v in samples)
            print(f"{name:28s} {len(samples) / RATE * 1000:6.0f} ms  peak "
                  f"{20 * math.log10(top):6.2f} dBFS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
