"""wizard-run never harms its inputs: a model, work file or budget that already lies in the working
folder is used where it is, and an input that cannot be copied there stops the run with a message
and exit code 1."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

wizard_run, examples = sys.argv[1:3]

PROPERTIES = ["choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida"]


def run(model, budget, folder, *steps):
    result = subprocess.run([wizard_run, model, "--budget", budget, "--dir", folder, *steps],
                            capture_output=True, text=True, timeout=120)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()], result.stderr


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


# The model, budget and work file in a folder: each one's inode and bytes, so that a file written
# afresh, even with the same bytes, shows.
def contents(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        if name.startswith("edificio."):
            with open(os.path.join(folder, name), "rb") as file:
                files[name] = (os.fstat(file.fileno()).st_ino, file.read())
    return files


with tempfile.TemporaryDirectory() as folder:
    model, budget, work = (os.path.join(folder, "edificio." + ext) for ext in ("ifc", "bc3", "FIE"))
    code, _, _ = run(f"{examples}/edificio.ifc", f"{examples}/edificio.bc3", folder,
                     "type={budget}", "press=Siguiente", *PROPERTIES, "press=Siguiente", "save")
    check(code == 0 and os.path.isfile(work), "a first run leaves the model, the budget and a work file")
    before = contents(folder)

    # All three already in the folder: the work file names the budget and the properties.
    code, states, errors = run(model, budget, folder, "press=Siguiente", "press=Siguiente")
    check(code == 0, f"the run goes on with the files where they are: {errors}")
    check(contents(folder) == before, "the files in the folder are the same files, as they were")
    check(states[0]["modelLabel"] == model and states[0]["box"] == budget, "the model and budget in the folder")
    check(states[1]["lists"]["unidad"]["selected"] == "Partida", "the work file in the folder was read")
    check(states[2]["page"] == 2 and len(states[2]["grid"]) == 10, "its nine relations on page 2")

    # Another budget typed over the one the work file names takes its place in the box.
    other = os.path.join(folder, "obra.bc3")
    shutil.copy(budget, other)
    code, states, errors = run(model, other, folder, "type={budget}")
    check(code == 0 and states[-1]["box"] == other, f"the typed budget alone in the box: {states[-1]['box']}")
    os.remove(other)

    # Typed keys carry any character: a name with accents once stopped the run.
    accented = os.path.join(folder, "Cimentación ñ.bc3")
    shutil.copy(budget, accented)
    code, states, errors = run(model, accented, folder, "type={budget}", "press=Siguiente")
    check(code == 0 and states[-2]["box"] == accented, f"the accented name in the box: {errors}")
    check(states[-1]["page"] == 1, "the accented budget is read")
    os.remove(accented)

    # The budget in the folder, a model from elsewhere without a work file: the model is copied
    # over the one there, the budget is used where it is.
    os.remove(work)
    code, states, errors = run(f"{examples}/edificio.ifc", budget, folder, "type={budget}", "press=Siguiente")
    check(code == 0 and states[-1]["page"] == 1, f"the budget in the folder is used: {errors}")
    check(contents(folder)["edificio.bc3"] == before["edificio.bc3"], "the budget is the same file, whole")

    source = os.path.join(folder, "fuente")
    os.makedirs(source)

    # A link of the budget's name in the folder gives way to the copy; the file it points to is
    # no input of the run and keeps its bytes.
    elsewhere = os.path.join(source, "otro.bc3")
    with open(elsewhere, "wb") as file:
        file.write(b"otro")
    os.remove(budget)
    os.symlink(elsewhere, budget)
    code, _, errors = run(f"{examples}/edificio.ifc", f"{examples}/edificio.bc3", folder)
    check(code == 0, f"the run goes on: {errors}")
    with open(elsewhere, "rb") as linked, open(budget, "rb") as copied:
        check(linked.read() == b"otro", "the linked file is untouched")
        check(not os.path.islink(budget) and copied.read() == before["edificio.bc3"][1], "the budget copied")

    # Inputs that cannot be read.
    os.makedirs(os.path.join(source, "edificio.FIE"))
    os.makedirs(os.path.join(source, "carpeta.bc3"))
    shutil.copy(f"{examples}/edificio.ifc", source)
    # Opening a pipe waits for a writer that never comes.
    piped = os.path.join(source, "tuberia")
    os.makedirs(piped)
    shutil.copy(f"{examples}/edificio.ifc", piped)
    os.mkfifo(os.path.join(piped, "edificio.FIE"))
    os.mkfifo(os.path.join(source, "tuberia.bc3"))
    target = os.path.join(folder, "trabajo")
    for case, from_model, from_budget in [
            ("a budget that does not exist", f"{examples}/edificio.ifc", os.path.join(source, "no-existe.bc3")),
            ("a budget that is a folder", f"{examples}/edificio.ifc", os.path.join(source, "carpeta.bc3")),
            ("a work file that is a folder", os.path.join(source, "edificio.ifc"), f"{examples}/edificio.bc3"),
            ("a budget that is a pipe", f"{examples}/edificio.ifc", os.path.join(source, "tuberia.bc3")),
            ("a work file that is a pipe", os.path.join(piped, "edificio.ifc"), f"{examples}/edificio.bc3")]:
        code, states, errors = run(from_model, from_budget, target, "type={budget}")
        check(code == 1 and states == [] and "cannot read" in errors, f"{case} stops the run: {code} {errors}")
