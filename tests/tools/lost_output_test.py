"""A tool whose standard output cannot be written fails: a message on stderr and exit code 1, where
it exited 0 with its output lost. The output goes to a regular file under a file-size limit, past
which every write fails as on a full disk; without the limit the same command succeeds."""

import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

budget_dump, fie_dump, model_dump, wizard_run, examples, fixtures = sys.argv[1:7]
LIMIT = 64

failures = []


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        failures.append(what)


def run(command, output, limited):
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    with open(output, "wb") as file:
        return subprocess.run(command, stdout=file, stderr=subprocess.PIPE, text=True, timeout=120,
                              preexec_fn=limit if limited else None)


with tempfile.TemporaryDirectory() as folder:
    # The model already in wizard-run's folder, so that the run copies nothing under the limit.
    model = shutil.copy(f"{examples}/edificio.ifc", folder)
    commands = {
        "budget-dump": [budget_dump, "--nodes", f"{examples}/edificio.bc3"],
        "fie-dump": [fie_dump, f"{fixtures}/fie/completo.FIE"],
        "model-dump": [model_dump, model, "Capitulo", "Subcapitulo", "Partida"],
        "wizard-run": [wizard_run, model, "--dir", folder],
    }
    output = os.path.join(folder, "salida")
    for name, command in commands.items():
        result = run(command, output, False)
        check(result.returncode == 0 and os.path.getsize(output) > LIMIT,
              f"{name} prints its output: {result.returncode} {result.stderr[-300:]}")
        result = run(command, output, True)
        check(result.returncode == 1 and f"{name}: cannot write the standard output" in result.stderr,
              f"{name} fails when its output is lost: {result.returncode} {result.stderr[-300:]}")

sys.exit(1 if failures else 0)
