#!/usr/bin/env python3
"""Seed corpora and label dictionaries of the fuzz targets, from the repository's fixtures.

prepare.py ROOT WORK: writes WORK/<target>/seeds/ and WORK/<target>/labels.dict.
  - calculation inputs (KOBU, MVQIOCHK): the engine's input fixtures (kept as UTF-8 with LF, turned
    into cp932 with CR LF as the front end writes them), the front end's written inputs and the
    engine's inputs that once broke it;
  - result-file sets (MVQKEEKA): the result files of the fuzz build's KOBU run on every
    calculation input it accepts, parted by separator lines in the order the target reads them
    (an empty part for a file the run did not write);
  - project files: every version fixture and the new-project template.
A dictionary holds the labels of a target's seeds (label lines and the labels after values), cut to libFuzzer's room for
an entry, and, for the result-file sets, the separator line.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(sys.argv[1])
WORK = Path(sys.argv[2])
KOBU = ROOT / "build-fuzz" / "bin" / "KOBU"
RESULT_FILES = ["CWALL.SIK", "KUIHAN.SIK", "KUIHAN2.SIK", "CWALL2.SIK", "KUINKR.DAT", "K_NEIRE.SIK", "K_TUGIT.SIK",
                "KJ_MAXA.DAT", "KJ_MAXB.DAT", "KJ_MAX.DAT", "CW_SIYOU.SIK", "CW_HIROU.SIK"]
BINARY_FILES = {"CW_SIYOU.SIK", "CW_HIROU.SIK"}
SEPARATOR = b"\n=====\n"
DICT_ROOM = 60  # libFuzzer keeps dictionary entries of up to 64 bytes


def calculation_inputs():
    out = {}
    for f in sorted((ROOT / "engine/tests/data").glob("*.cal")):
        text = f.read_text(encoding="utf-8").replace("\r\n", "\n")
        out[f.name] = text.encode("cp932").replace(b"\n", b"\r\n")
    for f in sorted((ROOT / "frontend/model/tests/data").glob("*/TZN_WIN.CAL")):
        out[f.parent.name + ".cal"] = f.read_bytes()
    for f in sorted((ROOT / "engine/tests/data/absurd").glob("*.cal")):
        out["absurd_" + f.name] = f.read_bytes()
    return out


def result_sets(inputs):
    out = {}
    for name, data in inputs.items():
        with tempfile.TemporaryDirectory() as d:
            (Path(d) / "TZN_WIN.CAL").write_bytes(data)
            env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
            if subprocess.run([str(KOBU)], cwd=d, env=env, capture_output=True).returncode != 0:
                continue
            files = {p.name.upper(): p for p in Path(d).iterdir()}
            parts = [files[r].read_bytes() if r in files else b"" for r in RESULT_FILES]
            while parts and not parts[-1]:
                parts.pop()
            # The target gives a text part back its line end and a binary part its bytes as they
            # stand; the last part is taken whole.
            cut = [p[:-1] if r not in BINARY_FILES and p.endswith(b"\n") else p for r, p in zip(RESULT_FILES, parts[:-1])]
            out[name + ".set"] = SEPARATOR.join(cut + parts[-1:])
    return out


def project_files():
    out = {}
    for f in sorted((ROOT / "frontend/model/tests/data/versions").iterdir()):
        if f.suffix.lower() in (".qz2", ".cdt"):
            out[f.name] = f.read_bytes()
    out["NEWFILE.QZ2"] = (ROOT / "frontend/model/appdata/NEWFILE.QZ2").read_bytes()
    return out


def escape(b):
    return "".join(chr(c) if 0x20 <= c < 0x7F and c not in (0x22, 0x5C) else "\\x%02X" % c for c in b)


def labels(seeds, extra=()):
    seen = set()
    for data in seeds.values():
        for line in data.split(b"\n"):
            line = line.rstrip(b"\r")
            at = line.find(b"$")  # a label line, or the label after a line's values
            if at >= 0:
                seen.add(line[at:at + DICT_ROOM])
    seen.update(extra)
    return "".join('"%s"\n' % escape(b) for b in sorted(seen))


def write(target, seeds, extra=()):
    d = WORK / target / "seeds"
    shutil.rmtree(d, ignore_errors=True)
    d.mkdir(parents=True)
    for name, data in seeds.items():
        (d / name).write_bytes(data)
    (WORK / target / "labels.dict").write_text(labels(seeds, extra), encoding="ascii")


cal = calculation_inputs()
write("kobu_fuzz", cal)
write("mvqiochk_fuzz", cal)
write("mvqkeeka_fuzz", result_sets(cal), [SEPARATOR])
write("project_fuzz", project_files())
