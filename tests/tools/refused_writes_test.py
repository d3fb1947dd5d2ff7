"""When the disk refuses a write, every file the wizard and budget-dump write keeps its older
bytes, the failure is told (a message, or exit code 1) and nothing is left beside the file.

The wizard's files are the work file ("Grabar"), the chart picture, the traceability .xls, the
.xlsm report and the grid layout file (written silently when the plug-in is unloaded). Each is
written once, then written again with other contents while the disk says no: first under a
file-size limit, then, where this machine lets a process mount a file system of its own, on a
full one."""

import json
import os
import resource
import signal
import subprocess
import sys
import tempfile

wizard_run, budget_dump, examples = sys.argv[1:4]
full_disk = "--full-disk" in sys.argv

PROPERTIES = ["choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida"]


# Page 2 with a column resized (for the layout file), page 3 with relations approved in the first
# run (the second finds them in the work file), then every file the wizard writes: the work file,
# the report, the chart and the table.
def saving_everything(width, approve):
    return ["press=Siguiente", f"resize=2,{width}", "press=Siguiente",
            *(["click=11,1", "click=11,2"] if approve else []), "press=Grabar", "press=Siguiente",
            "saveas={dir}/informe.xlsm", "press=Informe Excel completo",
            "press=Relaciones (*)", "saveas={dir}/tarta.png", "press=Grabar imagen",
            "press=Anterior", "press=Porcentaje de trazabilidad (4/5)",
            "saveas={dir}/trazabilidad.xls", "press=&Excel"]


WIZARD_FILES = ["edificio.FIE", "informe.xlsm", "tarta.png", "trazabilidad.xls", "rejilla.cfg"]
BUDGET_FILES = ["salida.bc3", "salida.b5d"]


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


def run(command, limited):
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (256, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    return subprocess.run(command, capture_output=True, text=True, timeout=180, preexec_fn=limit if limited else None)


def wizard(folder, limited, *steps):
    result = run([wizard_run, f"{folder}/edificio.ifc", "--budget", f"{folder}/edificio.bc3", "--dir", folder,
                  "type={budget}", "press=Siguiente", *PROPERTIES, *steps], limited)
    states = {}
    for line in result.stdout.splitlines():
        state = json.loads(line)
        states.setdefault(state.get("step"), []).append(state)
    return result, states


def budget(folder, limited, adjust):
    return run([budget_dump, "--ajusta", adjust, "--write-bc3", f"{folder}/salida.bc3",
                "--write-b5d", f"{folder}/salida.b5d", f"{folder}/edificio.bc3"], limited)


# Every file of the folder by name, with its inode and bytes: a file written afresh shows even
# with the same bytes.
def contents(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            files[name] = (os.fstat(file.fileno()).st_ino, file.read())
    return files


def fill(folder):
    with open(os.path.join(folder, "relleno"), "wb") as filler:
        try:
            while True:
                filler.write(b"\0" * 65536)
                filler.flush()
        except OSError:
            pass


def refused_writes(folder, how):
    for name in ("edificio.ifc", "edificio.bc3"):
        with open(f"{examples}/{name}", "rb") as source, open(f"{folder}/{name}", "wb") as copy:
            copy.write(source.read())
    result, _ = wizard(folder, False, *saving_everything(150, True))
    check(result.returncode == 0, f"{how}: the first run writes every file: {result.stdout[-600:]}")
    check(budget(folder, False, "1000").returncode == 0, f"{how}: budget-dump writes both budgets")
    check(set(WIZARD_FILES + BUDGET_FILES) <= set(os.listdir(folder)), f"{how}: every file written")

    limited = how == "file-size limit"
    if not limited:
        fill(folder)
    before = contents(folder)
    result, states = wizard(folder, limited, *saving_everything(300, False))
    check(result.returncode == 0, f"{how}: every step done: {result.stdout[-600:]}")
    after = contents(folder)
    check(after == before, f"{how}: every file keeps its bytes and nothing is left beside them: "
          f"{[name for name in set(before) | set(after) if before.get(name) != after.get(name)]}")
    told = {
        "press=Grabar": "No se pudo grabar el fichero de trabajo :" + f"{folder}/edificio.FIE",
        "press=Informe Excel completo": f"{folder}/informe.xlsm",
        "press=Grabar imagen": "No se pudo grabar la imagen :" + f"{folder}/tarta.png",
        "press=&Excel": "No se pudo grabar el libro :" + f"{folder}/trazabilidad.xls",
    }
    for step, message in told.items():
        state = states[step][0]
        check(any(message in shown for shown in state["messages"]), f"{how}: {step} tells: {state['messages']}")
        check(state["opened"] == [], f"{how}: {step} opens nothing")

    written = budget(folder, limited, "2000")
    check(written.returncode == 1 and "cannot write" in written.stderr,
          f"{how}: budget-dump fails with exit code 1: {written.returncode} {written.stderr}")
    check(contents(folder) == before, f"{how}: the written budgets keep their bytes")


if full_disk:
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", folder], check=True)
        try:
            refused_writes(folder, "full file system")
        finally:
            subprocess.run(["umount", folder])
    sys.exit(0)

with tempfile.TemporaryDirectory() as folder:
    refused_writes(folder, "file-size limit")

# A file system of the test's own, in a user and mount namespace of its own.
if subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"], capture_output=True).returncode:
    print("no namespace for a file system of the test's own: the full-disk half is left out")
    sys.exit(0)
full = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", sys.executable, *sys.argv, "--full-disk"])
sys.exit(full.returncode)
