"""Plays the ABC tunes in the recipes folder through FluidSynth."""

import re
import subprocess
import tempfile
from pathlib import Path

import soundfile

from synth import RATE, fade, samples, unit

RECIPES = Path(__file__).resolve().parents[2] / "content/sound/recipes"
INSTRUMENTS = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def _find(title):
    for book in sorted(RECIPES.glob("*.abc")):
        for tune in re.split(r"^(?=X:)", book.read_text(), flags=re.M):
            if f"\nT:{title}\n" in tune:
                return tune
    raise ValueError(f"no tune is titled {title}")


def _to_midi(title, folder):
    # In our tunes an accidental holds for its own note only.
    (folder / "tune.abc").write_text(_find(title).replace("\nK:", "\n%%propagate-accidentals not\nK:", 1))
    said = subprocess.run(["abc2midi", "tune.abc", "-o", "tune.mid"], cwd=folder, check=True, text=True,
                          capture_output=True).stdout
    if "Error" in said or "Warning" in said:
        raise ValueError(f"{title}:\n{said}")


def stereo(title, seconds=None):
    """The tune with its dying echo, or exactly `seconds` of it."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        _to_midi(title, folder)
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-o", "synth.dynamic-sample-loading=1",
                        "-F", "tune.wav", INSTRUMENTS, "tune.mid"], cwd=folder, check=True, capture_output=True)
        sound = soundfile.read(folder / "tune.wav")[0]
    if seconds:
        sound = sound[:samples(seconds)]
    return fade(unit(sound), 0.003, 0.3)


def mono(title, seconds=None):
    return unit(stereo(title, seconds).mean(axis=1))
