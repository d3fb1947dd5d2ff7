"""wizard-run drives the wizard over the example model to the reports: approves two relations on
page 3, draws the charts of page 4 (the "Todos" box and a hidden button too), saves a chart, fills
the traceability table and exports it; xlrd reads the workbook back. The amount chart is then drawn
over amounts past a float's range, each from a quantity typed on page 3 or a budget's number."""

import json
import math
import struct
import subprocess
import sys
import tempfile

import xlrd

wizard_run, examples = sys.argv[1:3]

SOLERA = "01 | 01.01 | E01SOL"
PILAR = "02 | 02.01 | E02PIL"


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def legends(state):
    return [slice_["legend"] for slice_ in state["chart"]["slices"]]


with tempfile.TemporaryDirectory() as folder:
    result = subprocess.run(
        [wizard_run, f"{examples}/edificio.ifc", "--budget", f"{examples}/edificio.bc3", "--dir", folder,
         "type={budget}", "press=Siguiente",
         "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida", "press=Siguiente",
         "press=Siguiente", "click=11,1", "click=11,2", "press=Siguiente",
         "press=Relaciones (*)",
         "press=Anterior", "tick=Todos", "press=Numero de unidades de obra “matcheadas” (2)",
         "hidden=Button1",
         "saveas={dir}/tarta.png", "press=Grabar imagen",
         "press=Anterior", "press=Porcentaje de trazabilidad (4/5)",
         "saveas={dir}/trazabilidad.xls", "press=&Excel",
         "saveas={dir}/no-existe/trazabilidad.xls", "press=&Excel"],
        capture_output=True, text=True, timeout=120)
    states = {}
    for line in result.stdout.splitlines():
        state = json.loads(line)
        states.setdefault(state.get("step"), []).append(state)
    check(result.returncode == 0, f"every step done: {result.stdout[-600:]}")

    page4 = states["press=Siguiente"][-1]
    check(page4["page"] == 4, "page 3 left forward lands on page 4")
    check({"Relaciones (*)", "Porcentaje de trazabilidad (4/5)", "Informe Excel completo", "Todos"}
          <= {button["text"] for button in page4["buttons"]}, "page 4's buttons and box")
    check(not any("sobre" in button["text"] for button in page4["buttons"]), "the hidden buttons stay hidden")

    relations = states["press=Relaciones (*)"][0]
    check(relations["page"] == 5 and relations["chart"]["title"] == "Relaciones entre unidades de obra",
          "the relations chart on page 5")
    check(legends(relations) == ["Elementos 'BC3' sin correspondencia (Total : 2)",
                                 "Elementos 'IFC' sin correspondencia (Total : 2)",
                                 "Elementos 'IFC-BC3' con correspondencia (Total : 5)"], "its slices")
    check(relations["chart"]["y"]["maximum"] == 10 and relations["chart"]["pie"]["legend"] == "bottom right",
          "its scale and legend")

    units = states["press=Numero de unidades de obra “matcheadas” (2)"][0]["chart"]
    check([s["annotation"] for s in units["slices"]] == ["Unidades de obra 'matcheadas' aprobadas (2)",
                                                        "Unidades de obra 'matcheadas' no aprobadas (3)",
                                                        "Unidades de obra no 'matcheadas' (4)"],
          "two approved on page 3; with Todos the unmatched too")
    check(states["hidden=Button1"][0]["chart"]["title"] == "Elementos 'matcheados' respecto a IFC",
          "a hidden button's chart")

    saved = states["press=Grabar imagen"][0]
    check(saved["saveDialogs"] == [{"filter": "JPEG  (*.jpg)|*.jpg", "defaultExtension": "jpg"}], "the picture dialog")
    with open(f"{folder}/tarta.png", "rb") as picture:
        check(picture.read(8) == b"\x89PNG\r\n\x1a\n", "a .png name gets a PNG picture")

    table = states["press=Porcentaje de trazabilidad (4/5)"][0]
    check(table["page"] == 6, "the table on page 6")
    rows = [row["cells"][1:] for row in table["grid"]]
    check([row[:2] for row in rows] == [["BC3", "IFC"], [SOLERA, SOLERA], [PILAR, PILAR]],
          "one row for each approved relation")

    exported, failed = states["press=&Excel"]
    check(exported["opened"] == [f"{folder}/trazabilidad.xls"] and not exported["messages"], "written and opened")
    sheet = xlrd.open_workbook(f"{folder}/trazabilidad.xls").sheet_by_index(0)
    read = [[cell.value for cell in sheet.row(r)] for r in range(sheet.nrows)]
    check(read == [rows[0]] + [row[:3] + [float(n) for n in row[3:]] for row in rows[1:]],
          "the workbook holds the table, numbers as numbers")
    check(failed["opened"] == [] and failed["messages"][0].startswith("No se pudo grabar el libro :"),
          "a folder that does not exist: said, nothing opened")

# The first relation approved, its amount past a float's range: its user quantity typed, or its
# budget price or measurement line written so in a copy of the budget. A value the JSON cannot
# hold (an infinite one) reads as None; where a float would have turned it infinite, the chart
# keeps it whole.
UNMATCHED, MATCHED = "Presupuesto no matcheado y aprobado", "Presupuesto 'matcheado' y aprobado"
AMOUNTS = [
    ("a user quantity of 3e38", None, ["edit=8,1:3e38"],
     [0, single(95.4) * single(3e38)], [f"{UNMATCHED}' 0.00 € (0.0%)", f"{MATCHED} 2862000051021226264309"]),
    ("a price of 1e300", ("|95.40|", "|1e300|"), [],
     [0, None], [f"{UNMATCHED}' 0.00 € (0.0%)", f"{MATCHED} INF € (INF%)"]),
    ("a measurement line of 1e300", ("\\1\\10\\6\\0.3\\", "\\1\\1e300\\6\\0.3\\"), [],
     [1.7172e302, single(95.4) * 18], [f"{UNMATCHED}' 1717200000000001", f"{MATCHED} 1717.20 € (0.0%)"]),
]
for what, replaced, edits, values, annotations in AMOUNTS:
    with tempfile.TemporaryDirectory() as folder:
        budget = f"{examples}/edificio.bc3"
        if replaced:
            with open(budget, "rb") as original:
                text = original.read()
            check(text.count(replaced[0].encode()) == 1, f"{what}: one number to replace")
            budget = f"{folder}/presupuesto.bc3"
            with open(budget, "wb") as copy:
                copy.write(text.replace(replaced[0].encode(), replaced[1].encode()))
        result = subprocess.run(
            [wizard_run, f"{examples}/edificio.ifc", "--budget", budget, "--dir", folder,
             "type={budget}", "press=Siguiente",
             "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida",
             "press=Siguiente", "press=Siguiente", "press=Recargar mediciones", *edits, "click=11,1",
             "press=Siguiente", "press=Importe “matcheado” vs Total (3)"],
            capture_output=True, text=True, timeout=120)
        check(result.returncode == 0, f"{what}: every step done, exit {result.returncode}: {result.stdout[-400:]}")
        last = json.loads(result.stdout.splitlines()[-1])
        check(last["page"] == 5, f"{what}: the chart on page 5")
        slices = last["chart"]["slices"]
        check(legends(last) == [UNMATCHED, MATCHED], f"{what}: both slices")
        drawn = [s["value"] for s in slices]
        check(all(a == b if None in (a, b) else math.isclose(a, b, rel_tol=1e-6) for a, b in zip(drawn, values)),
              f"{what}: the values {drawn}")
        check(all(s["annotation"].startswith(annotation) for s, annotation in zip(slices, annotations)),
              f"{what}: the annotations {[s['annotation'] for s in slices]}")
