"""wizard-run drives the wizard over the example model through pages 0 to 2, re-pairs a budget-only
row with a model group by the menu, writes the work file; fie-dump then reads that file."""

import json
import subprocess
import sys
import tempfile

wizard_run, fie_dump, examples = sys.argv[1:4]

CANALON = "04 | 04.01 | E04CAN"
ESCALERA = "01 | 01.02 | E01ESC"


def run(folder, *steps):
    result = subprocess.run(
        [wizard_run, f"{examples}/edificio.ifc", "--budget", f"{examples}/edificio.bc3", "--dir", folder, *steps],
        capture_output=True, text=True, timeout=120)
    lines = [json.loads(line) for line in result.stdout.splitlines()]
    return result.returncode, lines


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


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

    dump = json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                     check=True, timeout=60).stdout)
    check(dump["CAPITULOS"]["UNIDADOBRA"] == "Partida", "the property names saved")
    check(dump["NOMBREFICHEROBC3"].endswith("/edificio.bc3"), "the budget file saved")
    check(dump["IMPORTETOTALBC3"] == 12289.05, "the budget total from the root price")
    relations = dump["CASACAPITULOS"]
    check(len(relations) == 8, "eight relations read back: the row the re-pairing emptied is dropped")
    gutter = relations[4]
    check((gutter["UNIDADOBRABC3"], gutter["UNIDADOBRAIFC"]) == ("E04CAN", "E01ESC"), "the re-pairing saved")
    check(all(r["OCULTO"] == (i not in (4, 6, 7)) for i, r in enumerate(relations)),
          "the rows the filter hid are flagged")
