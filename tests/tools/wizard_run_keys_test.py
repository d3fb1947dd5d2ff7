"""wizard-run's key step over the example model: the keys that turn the pages of a tabbed container,
sent to a control of every page, leave the page and its grid as they were; each key reaches the
control focused by then, so the keys after F2 are typed into the cell's editor, which a button pressed
with the mouse commits before acting; a control that is not on show, or keys that do not parse, are the
step's error and the run's exit code 1. Keys move over the cells on show only: Right from "BC3" stops at
"Anula", the last column on show on page 2, and never reaches "Aprobado", which travels out of sight."""

import json
import subprocess
import sys
import tempfile

wizard_run, fie_dump, examples = sys.argv[1:4]

# The steps that reach each page from the one before, and a control of that page.
PAGES = [
    ([], "box"),
    (["type={budget}", "press=Siguiente"], "Ignorar"),
    (["choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida", "press=Siguiente"],
     "1,2"),
    (["press=Siguiente"], "1,1"),
    (["click=11,1", "press=Siguiente"], "Todos"),
    (["press=Relaciones (*)"], "Grabar imagen"),
    (["press=Anterior", "press=Porcentaje de trazabilidad (4/5)"], "1,1"),
]
KEYS = ["Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PgUp,Ctrl+PgDown"]
ANULA, M_USU, APROBADO = 5, 8, 11


def run(folder, steps):
    result = subprocess.run(
        [wizard_run, f"{examples}/edificio.ifc", "--budget", f"{examples}/edificio.bc3", "--dir", folder, *steps],
        capture_output=True, text=True, timeout=120)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


with tempfile.TemporaryDirectory() as folder:
    steps = []
    for reach, control in PAGES:
        steps += reach + [f"key={control}:{keys}" for keys in KEYS]
    code, states = run(folder, steps)
    for before, after in zip(states, states[1:]):
        if after["step"].startswith("key="):
            check((after["page"], after.get("grid")) == (before["page"], before.get("grid")),
                  f"{after['step']} leaves page {before['page']} and its grid as they were")
    check([s["page"] for s in states if s.get("step", "").endswith(":" + KEYS[0])] == list(range(len(PAGES))),
          "a control of every page had the keys")
    check(code == 0, f"every step done: {[(s.get('step'), s['error']) for s in states if 'error' in s]}")

    code, states = run(folder, ["key=Grabar:Ctrl+Tab", "key=1,1:Ctrl+Tab", "key=box:Ctrl+Nada", "key=box"])
    check(code == 1, "a step that fails fails the run")
    check([s.get("error") for s in states[1:]] == ['no control "Grabar" on show', "the page has no grid",
                                                   '"Ctrl+Nada" are no keys', '"" are no keys'],
          f"each step says why: {[s.get('error') for s in states[1:]]}")

# Each key goes where the focus is by then: into a list's open popup, which Escape closes with the list
# as it was, and after F2 into the cell's editor, more keys than one key sequence holds. The typed
# value lies only in the open editor until "Grabar" takes the focus from it.
with tempfile.TemporaryDirectory() as folder:
    (to_page_1, _), (to_page_2, _), (to_page_3, _) = PAGES[1:4]
    code, states = run(folder, to_page_1 + ["key=unidad:Alt+Down,Down,Escape"] + to_page_2 + to_page_3
                       + ["key=8,1:F2,1,2,.,5", "press=Grabar"])
    errors = [(s.get("step"), s["error"]) for s in states if "error" in s]
    check(code == 0, f"every step done (exit {code}): {errors}")
    escaped = states[len(to_page_1) + 1]
    check(escaped["lists"]["unidad"]["selected"] is None, "Escape closed the popup and chose nothing")
    typed, saved = states[-2:]
    check(typed["grid"][1]["cells"][M_USU] == "0", "the keys after F2 are in the editor, not yet in the grid")
    check(saved["grid"][1]["cells"][M_USU] == "12.5", "the press committed them")
    relations = json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                          check=True, timeout=60).stdout)["CASACAPITULOS"]
    check((relations[0]["UNIDADOBRABC3"], relations[0]["MEDICIONUSUARIO"]) == ("E01SOL", 12.5),
          "and Grabar wrote them into the work file")

# Ten times Right from "BC3" pass over the columns of width 0 as over hidden ones and stop at "Anula",
# where Space ticks the box the user sees: "Aprobado", out of sight beyond it, stays as it was on
# page 3 and in the work file.
with tempfile.TemporaryDirectory() as folder:
    to_page_2 = [step for reach, _ in PAGES[1:3] for step in reach]
    code, states = run(folder, to_page_2 + ["key=1,1:" + ",".join(["Right"] * 10 + ["Space"]), "press=Siguiente",
                                            "press=Grabar"])
    check(code == 0, f"every step done (exit {code}): {[(s.get('step'), s['error']) for s in states if 'error' in s]}")
    keys, page_3 = states[-3:-1]
    check((keys["grid"][1]["cells"][ANULA], keys["grid"][1]["cells"][APROBADO]) == (True, False),
          "Space ticked \"Anula\", where the keys stopped, and not \"Aprobado\"")
    check(page_3["page"] == 3 and not any(row["cells"][APROBADO] for row in page_3["grid"][1:]),
          "no relation approved on page 3")
    relations = json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                          check=True, timeout=60).stdout)["CASACAPITULOS"]
    check((relations[0]["UNIDADOBRABC3"], relations[0]["ANULADO"], relations[0]["APROBADO"]) == ("E01SOL", True, False),
          "the work file has row 1 annulled, not approved")
