#!/usr/bin/env python3
"""Seed corpora and label dictionaries of the fuzz targets, from the repository's fixtures.

prepare.py ROOT WORK: writes WORK/<target>/seeds/ and WORK/<target>/labels.dict.
  - calculation inputs (KOBU, MVQIOCHK): the engine's input fixtures (kept as UTF-8 with LF, turned
    into cp932 with CR LF as the front end writes them), the front end's written inputs and the
    engine's inputs that once broke it;
  - result-file sets (MVQKEEKA): the result files of the fuzz build's KOBU run on every
    calculation input it accepts, parted by separator lines in the order the target reads them
    (an empty part for a file the run did not write);
  - for KOBU, MVQIOCHK and MVQKEEKA also inputs damaged in one place, which the programs must
    refuse (a success on one is a finding of the result oracle);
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


def damage(data, file, data_line, token, value):
    """The set with one token of one data line of one of its files replaced; None when the set has
    no such token."""
    parts = data.split(SEPARATOR)
    at = RESULT_FILES.index(file)
    if at >= len(parts):
        return None
    lines = parts[at].split(b"\n")
    n = 0
    for i, line in enumerate(lines):
        if line.startswith(b"$"):
            continue
        n += 1
        if n == data_line:
            words = line.rstrip(b"\r").split(b" ")
            if token >= len(words) or not words[token]:
                return None
            words[token] = value
            lines[i] = b" ".join(words) + (b"\r" if line.endswith(b"\r") else b"")
            parts[at] = b"\n".join(lines)
            return SEPARATOR.join(parts)
    return None


def damaged_sets(sets):
    """Sets that a sound report must refuse, each damaged in one place the way a corrupt or
    hand-edited result file is: a letter inside a real, "1e9" as a count, a code outside its set,
    a rigid-body file of text. A run that ends with exit 0 on one of them is a finding of the
    target's oracle wherever the damage leaves a token or a line unread."""
    base = sets.get("port_goda_allowable_seismic.cal.set")
    if base is None:
        return {}
    parts = base.split(SEPARATOR)
    out = {
        "damaged_letter_in_real.set": SEPARATOR.join([parts[0].replace(b"480.000000", b"4x0.000000", 1)] + parts[1:]),
        "damaged_count_1e9.set": damage(base, "CWALL2.SIK", 14, 0, b"1e9"),
        "damaged_count_point.set": damage(base, "CWALL2.SIK", 14, 0, b"9.5"),
        "damaged_curtain_type_huge.set": damage(base, "CWALL.SIK", 7, 0, b"1000000000"),
        "damaged_curtain_type_negative.set": damage(base, "CWALL.SIK", 7, 0, b"-1"),
        "damaged_tip_code.set": damage(base, "KUIHAN.SIK", 13, 0, b"-1"),
        "damaged_nul_in_real.set": damage(base, "KUIHAN.SIK", 13, 1, b"1.0\0\0\x0031"),
        "damaged_rigid_body_text.set": SEPARATOR.join(
            parts[:4] + [b"x\r\nx\r\nx\r\nx\r"] + parts[5:]) if len(parts) > 5 else None,
        "damaged_trailing_line.set": SEPARATOR.join(
            parts[:4] + [parts[4] + b"\n1.000000 2.000000\r"] + parts[5:]) if len(parts) > 5 else None,
    }
    return {k: v for k, v in out.items() if v is not None and v != base}


def damaged_inputs(inputs):
    """Calculation inputs with a letter or a NUL byte inside a real and with a line after the layout's end."""
    base = inputs.get("port_goda_allowable_seismic.cal")
    if base is None or b"  13.900    $" not in base:
        return {}
    return {"damaged_letter_in_real.cal": base.replace(b"  13.900    $", b"  13.x00    $", 1),
            "damaged_trailing_line.cal": base + b"1.000\r\n",
            "damaged_nul_in_real.cal": base.replace(b"  13.900    $", b"  13.9\0\x0099  $", 1)}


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
write("kobu_fuzz", {**cal, **damaged_inputs(cal)})
write("mvqiochk_fuzz", {**cal, **damaged_inputs(cal)})
sets = result_sets(cal)
write("mvqkeeka_fuzz", {**sets, **damaged_sets(sets)}, [SEPARATOR])
write("project_fuzz", project_files())
