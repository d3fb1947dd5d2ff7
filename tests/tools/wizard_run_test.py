"""wizard-run drives the wizard over the example model through pages 0 to 2, re-pairs a budget-only
row with a model group by the menu, writes the work file; fie-dump then reads that file. A code holding
"&" is chosen in the menu as it is written, and "save" is refused away from page 2."""

import json
import os
import subprocess
import sys
import struct
import tempfile

wizard_run, fie_dump, examples = sys.argv[1:4]

CANALON = "04 | 04.01 | E04CAN"
ESCALERA = "01 | 01.02 | E01ESC"
TO_PAGE_2 = ["type={budget}", "press=Siguiente", "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo",
             "choose=unidad:Partida", "press=Siguiente"]


def run(folder, *steps, budget=f"{examples}/edificio.bc3"):
    result = subprocess.run(
        [wizard_run, f"{examples}/edificio.ifc", "--budget", budget, "--dir", folder, *steps],
        capture_output=True, text=True, timeout=120)
    lines = [json.loads(line) for line in result.stdout.splitlines()]
    return result.returncode, lines


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


def example_budget():
    with open(f"{examples}/edificio.bc3", "rb") as example:
        return example.read()


def budget_apart(folder, name, text):
    """A budget written apart from where the run copies it."""
    os.makedirs(f"{folder}/source", exist_ok=True)
    path = f"{folder}/source/{name}"
    with open(path, "wb") as budget:
        budget.write(text)
    return path


def long_budget(folder):
    """The example budget with forty more work units in its last chapter: more relations than the
    grid has room for."""
    text = example_budget()
    extra = [b"E05X%02d" % n for n in range(40)]
    text = text.replace(b"~D|EDIFICIO##", b"".join(b"~C|%s|m2|Extra|1|121226|0|\r\n" % code for code in extra)
                        + b"~D|EDIFICIO##")
    text = text.replace(b"~D|05.01#|E05PIN\\1\\150\\", b"~D|05.01#|E05PIN\\1\\150\\"
                        + b"".join(code + b"\\1\\1\\" for code in extra))
    return budget_apart(folder, "largo.bc3", text)


def work_file(folder):
    """The work file of the run, as fie-dump reads it."""
    return json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                     check=True, timeout=60).stdout)


def row_of(state, bc3):
    return next(row for row in state["grid"] if row["cells"][1] == bc3)


with tempfile.TemporaryDirectory() as folder:
    code, states = run(folder,
                       "press=Siguiente",              # no budget file yet: stays
                       "type={budget}", "press=Siguiente",
                       "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "press=Siguiente",  # no work unit
                       "choose=unidad:Partida", "press=Siguiente",
                       "filter=No coincidentes",
                       f"menu=2,5:{ESCALERA}",
                       "save")
    check(code == 0, f"every step done: {[s.get('error') for s in states]}")
    start = states[0]
    check(start["page"] == 0 and start["modelLabel"].endswith("/edificio.ifc"), "the model's path on page 0")
    check(start["workLabel"].endswith("/edificio.FIE"), "the work file beside the model")
    check(states[1]["page"] == 0, "no budget file: page 0 stays")
    check(states[3]["page"] == 1, "with the budget typed in, on to page 1")
    check(states[3]["lists"]["unidad"]["items"] == ["Capitulo", "Partida", "Reference", "Subcapitulo"],
          "the model's text properties, sorted")
    check(states[6]["page"] == 1, "without a work-unit property page 1 stays")
    page2 = states[8]
    check(page2["page"] == 2, "on to page 2")
    check(len(page2["grid"]) == 10, "nine relations under the header")
    check(row_of(page2, CANALON)["cells"][2] == "", "the gutter has no model group yet")
    filtered = states[9]
    check([row["row"] for row in filtered["grid"][1:] if row["shown"]] == [5, 7, 8, 9],
          "No coincidentes shows the unmatched rows")
    repaired = states[10]
    check(repaired["undo"] == 1 and repaired["undoEnabled"], "one undo copy")
    check(repaired["grid"][5]["cells"][2] == ESCALERA and repaired["grid"][8]["cells"][2] == "",
          "the model group moved onto the gutter's row")

    dump = work_file(folder)
    check(dump["CAPITULOS"]["UNIDADOBRA"] == "Partida", "the property names saved")
    check(dump["NOMBREFICHEROBC3"].endswith("/edificio.bc3"), "the budget file saved")
    check(dump["IMPORTETOTALBC3"] == 12289.05, "the budget total from the root price")
    relations = dump["CASACAPITULOS"]
    check(len(relations) == 8, "eight relations read back: the row the re-pairing emptied is dropped")
    gutter = relations[4]
    check((gutter["UNIDADOBRABC3"], gutter["UNIDADOBRAIFC"]) == ("E04CAN", "E01ESC"), "the re-pairing saved")
    check(all(r["OCULTO"] == (i not in (4, 6, 7)) for i, r in enumerate(relations)),
          "the rows the filter hid are flagged")

# A drop on a row out of sight: the drag is held at the grid's edge until that row scrolls in.
with tempfile.TemporaryDirectory() as folder:
    code, states = run(folder, *TO_PAGE_2, "click=1,49", "drag=1,5,49", "drag=1,49,2", budget=long_budget(folder))
    page2 = states[6]
    check(len(page2["grid"]) == 50, "forty-nine relations under the header")
    errors = [state.get("error") for state in states]
    check(code == 1 and errors[6:] == [None, "cell 1,49 is scrolled out of view", None, None],
          f"only the click on the last row, out of view, is refused: {errors}")
    last = page2["grid"][49]["cells"][1]
    down, up = states[8]["grid"], states[9]["grid"]
    check(down[5]["cells"][1] == last and down[49]["cells"][1] == CANALON,
          "the gutter dropped on the last row")
    check(up[2]["cells"][1] == CANALON and up[49]["cells"][1] == page2["grid"][2]["cells"][1],
          "and from there back onto the second row")

# A menu takes "&" for the mark of a shortcut key: the gutter's code "E04C&N" is offered and chosen as it
# is written.
with tempfile.TemporaryDirectory() as folder:
    gutter = "04 | 04.01 | E04C&N"
    budget = budget_apart(folder, "ampersand.bc3", example_budget().replace(b"E04CAN", b"E04C&N"))
    code, states = run(folder, *TO_PAGE_2, f"menu=1,8:{gutter}", "save", budget=budget)
    check(code == 0, f"every step done: {[s.get('error') for s in states]}")
    chosen = states[-2]
    check(chosen["menu"] == [gutter, "05 | 05.01 | E05PIN"], f"the menu shows the code: {chosen['menu']}")
    check(chosen["grid"][8]["cells"][1:3] == [gutter, ESCALERA], "the gutter re-paired with the stairs")
    check(any((r["UNIDADOBRABC3"], r["UNIDADOBRAIFC"]) == ("E04C&N", "E01ESC")
              for r in work_file(folder)["CASACAPITULOS"]), "the re-pairing saved")

# On page 3, "save" would write page 2's stale grid over the measurement that "Grabar" saved.
with tempfile.TemporaryDirectory() as folder:
    code, states = run(folder, *TO_PAGE_2, "press=Siguiente", "edit=8,1:7", "press=Grabar", "edit=8,1:9", "save")
    errors = [state.get("error") for state in states]
    check(code == 1 and errors == [None] * (len(states) - 1) + ["the Exporta button is on page 2"],
          f"only the save on page 3 is refused: {errors}")
    saved = work_file(folder)["CASACAPITULOS"]
    check([r["MEDICIONUSUARIO"] for r in saved if r["UNIDADOBRABC3"] == "E01SOL"] == [7],
          "the work file holds what Grabar wrote")

# Without a display of its own the run gives the wizard a desktop's screen, where it opens at the size it
# is made, as on a user's; offscreen's own screen is narrower than the wizard can be. The picture shows it.
with tempfile.TemporaryDirectory() as folder:
    picture = f"{folder}/pagina0.png"
    environment = {name: value for name, value in os.environ.items() if name != "QT_QPA_PLATFORM"}
    result = subprocess.run([wizard_run, f"{examples}/edificio.ifc", "--dir", folder, f"capture={picture}"],
                            env=environment, capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"the picture taken: {result.stderr[-500:]}")
    with open(picture, "rb") as png:
        header = png.read(24)
    check(header[12:16] == b"IHDR" and struct.unpack(">II", header[16:24]) == (1101, 630),
          f"the wizard pictured at 1101 x 630: {struct.unpack('>II', header[16:24])}")
