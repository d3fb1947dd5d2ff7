"""Every developer tool fails loudly: an input that cannot be read, or is no regular file, gives a
message on stderr, exit code 1 and no file written, at once; an option it does not know, one without
its value or with an empty one, or a missing input gives the usage, exit code 2 and no file written.
A budget that reads with warnings is still dumped."""

import os
import stat
import subprocess
import sys
import tempfile

budget_dump, fie_dump, model_dump, budget_generate, wizard_run, examples, fixtures = sys.argv[1:8]
model, budget = f"{examples}/edificio.ifc", f"{examples}/edificio.bc3"
work = f"{fixtures}/fie/completo.FIE"
OLD = b"older bytes\r\n"


def contents(folder):
    files = {}
    for root, folders, names in os.walk(folder):
        for name in folders:
            files[os.path.relpath(os.path.join(root, name), folder)] = None
        for name in names:
            path = os.path.join(root, name)
            if stat.S_ISFIFO(os.lstat(path).st_mode):
                files[os.path.relpath(path, folder)] = "FIFO"
                continue
            with open(path, "rb") as file:
                files[os.path.relpath(path, folder)] = file.read()
    return files


# tool and arguments, in a folder holding "carpeta.*" folders, "tuberia.*" FIFOs that no one writes
# (opened, one would be waited on for ever) and "viejo.*" files with older bytes.
CASES = {
    1: [
        [budget_dump, "no-existe.bc3"],
        [budget_dump, "carpeta.bc3"],
        [budget_dump, "--write-bc3", "viejo.bc3", "no-existe.bc3"],
        [budget_dump, "--write-b5d", "viejo.b5d", "carpeta.bc3"],
        [budget_dump, "--write-bc3", "viejo.bc3", model],  # read, but no budget in it
        [budget_dump, "--write-bc3", "viejo.bc3", "tuberia.bc3"],
        [fie_dump, "no-existe.FIE"],
        [fie_dump, "carpeta.FIE"],
        [fie_dump, "no-existe.FIE", "--write", "viejo.FIE"],
        [fie_dump, "tuberia.FIE", "--write", "viejo.FIE"],
        [model_dump, "no-existe.ifc"],
        [model_dump, "carpeta.ifc", "Capitulo", "Subcapitulo", "Partida"],
        [model_dump, "tuberia.ifc"],
        [wizard_run, "no-existe.ifc", "--dir", "obra"],
        [wizard_run, "carpeta.ifc", "--dir", "obra"],
        [wizard_run, model, "--budget", "no-existe.bc3", "--dir", "obra"],
        [wizard_run, model, "--budget", "carpeta.bc3", "--dir", "obra"],
        [wizard_run, "tuberia.ifc", "--dir", "obra"],
        [wizard_run, budget, "--dir", "obra"],  # read, but no model in it
    ],
    2: [
        [budget_dump],
        [budget_dump, "--bogus"],
        [budget_dump, "--bogus", budget],
        [budget_dump, budget, "--write-bc3"],
        [budget_dump, "--write-bc3=", budget],
        [budget_dump, "--write-b5d", "", budget],
        [budget_dump, "--ajusta", "mucho", budget],
        [fie_dump],
        [fie_dump, "--bogus"],
        [fie_dump, work, "--bogus", "viejo.FIE"],
        [fie_dump, work, "--write"],
        [fie_dump, work, "--write="],
        [fie_dump, work, "--write", ""],
        [model_dump],
        [model_dump, "--bogus"],
        [model_dump, model, "--bogus", "Subcapitulo", "Partida"],
        [budget_generate, "10", "--bogus"],
        [budget_generate, "10"],
        [wizard_run],
        [wizard_run, "--bogus"],
        [wizard_run, model, "--bogus", "--dir", "obra"],
        [wizard_run, model, "--dir"],
        [wizard_run, model, "--dir", ""],
        [wizard_run, model, "--budget=", "--dir", "obra"],
    ],
}

failures = 0
with tempfile.TemporaryDirectory() as folder:
    for name in ("carpeta.bc3", "carpeta.FIE", "carpeta.ifc"):
        os.makedirs(os.path.join(folder, name))
    for name in ("tuberia.bc3", "tuberia.FIE", "tuberia.ifc"):
        os.mkfifo(os.path.join(folder, name))
    for name in ("viejo.bc3", "viejo.b5d", "viejo.FIE"):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(OLD)
    before = contents(folder)
    for code, cases in CASES.items():
        for arguments in cases:
            shown = " ".join(os.path.basename(argument) for argument in arguments)
            try:
                result = subprocess.run(arguments, cwd=folder, capture_output=True, text=True, timeout=60)
            except subprocess.TimeoutExpired:
                print(f"FAILED: {shown} still waits after a minute")
                failures += 1
                continue
            told = [line for line in result.stderr.splitlines() if not line.startswith("QStandardPaths:")]
            if (result.returncode, result.stdout != "", told != []) != (code, False, True):
                print(f"FAILED: {shown}: exit code {result.returncode} (not {code}), "
                      f"stdout {result.stdout[:200]!r}, stderr {result.stderr[:200]!r}")
                failures += 1
            after = contents(folder)
            if after != before:
                changed = sorted(name for name in set(before) | set(after) if before.get(name, 0) != after.get(name, 0))
                print(f"FAILED: {shown} wrote {changed}")
                failures += 1
                before = after

    # Read with warnings (a record that does not begin with "~"): dumped and written as before.
    result = subprocess.run([budget_dump, "--write-bc3", "viejo.bc3", f"{fixtures}/bc3/rarezas-lf.bc3"],
                            cwd=folder, capture_output=True, text=True, timeout=120)
    if result.returncode != 0 or '"result": false' not in result.stdout or contents(folder)["viejo.bc3"] == OLD:
        print(f"FAILED: a budget read with warnings: {result.returncode} {result.stderr[:200]!r}")
        failures += 1
sys.exit(1 if failures else 0)
