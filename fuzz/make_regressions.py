#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the crafted media files kept in regressions/ (the FLAC ones are
made with sox). The files are committed: this documents how they were made."""
import os
import struct
import subprocess


def extended80(value):
    """An AIFF sample rate: an 80-bit IEEE extended float."""
    exponent = value.bit_length() - 1
    mantissa = value << (63 - exponent)
    return struct.pack(">HQ", 16383 + exponent, mantissa)


def huge_aifc():
    """60 bytes whose header claims four billion frames at 100 MHz: with
    12-bit DWVW and an empty sound chunk the frame count is taken as is."""
    comm = struct.pack(">hIh", 1, 0xFFFFFFFF, 12) + extended80(100_000_000) + b"DWVW" + b"\x00\x00"
    ssnd = struct.pack(">II", 0, 0)
    body = b"AIFC" + b"COMM" + struct.pack(">I", len(comm)) + comm + b"SSND" + struct.pack(">I", 0) + ssnd
    return b"FORM" + struct.pack(">I", len(body)) + body


def wav(rate, samples):
    """16-bit mono PCM."""
    data = b"".join(struct.pack("<h", s) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def dense_midi(limit=4 * 1024 * 1024):
    """As many note-ons at one instant as 4 MiB holds, in a song of 1.8 s."""
    head = b"\x00\x90\x3c\x64"
    tail = b"\x8d\x40\xff\x2f\x00"  # end of track 1728 ticks (1.8 s) later
    count = (limit - 14 - 8 - len(head) - len(tail)) // 3
    events = head + b"".join(bytes((0, 24 + i % 96, 100)) for i in range(count)) + tail
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) +
            b"MTrk" + struct.pack(">I", len(events)) + events)


os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions"))
open("sound_clip/aifc-four-billion-frames.aifc", "wb").write(huge_aifc())
open("sound_clip/wav-15hz-5-frames.wav", "wb").write(wav(15, [0, 8000, 16000, 24000, 32000]))
open("midi_song/dense-note-ons-4mib.mid", "wb").write(dense_midi())
# A minute of silence compresses to almost nothing but decodes to tens of
# millions of samples: at an absurd rate, and at a high but real one.
for rate, channels in ((655350, 1), (192000, 2)):
    subprocess.run(["sox", "-D", "-n", "-r", str(rate), "-b", "16", "-c", str(channels),
                    f"sound_clip/flac-{rate}hz-{channels}ch-59s-silence.flac", "trim", "0", "59"],
                   check=True)
