"""The whole road through wizard-run on the example model and budget: the relations of page 2 with
one annulled, page 3's reloaded measurements with a density, a quantity of the user's, three
photos and three approvals saved with "Grabar", then a chart saved as a picture, the traceability
table exported to .xls and the full .xlsm report. fie-dump reads the work file; xlrd, PIL and
lee_libro.py (openpyxl, zipfile) read what the reports wrote, each checked against the work file."""

import json
import os
import struct
import subprocess
import sys
import tempfile

import xlrd
from PIL import Image

wizard_run, fie_dump, examples, wizard_tests = sys.argv[1:5]
sys.path.insert(0, wizard_tests)
import lee_libro  # noqa: E402


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


def display(chapter, subchapter, unit):
    """A code triple as the grids and the reports show it: a separator stands where something
    precedes it or a work-unit code follows."""
    text = chapter.strip()
    for part in (subchapter.strip(), unit):
        if text or unit:
            text += " | "
        text += part
    return text.strip()


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def report_row(relation):
    """The report's row of a relation of the work file, columns A to L."""
    side = lambda suffix: display(relation["CAPITULO" + suffix], relation["SUBCAPITULO" + suffix],
                                  relation["UNIDADOBRA" + suffix]) or None
    return [side("BC3"), side("IFC"), relation["RESUMENBC3"] or None, relation["UNIDADES"] or None,
            relation["MEDICIONBC3"], relation["MEDICIONIFC"], relation["MEDICIONUSUARIO"], relation["DENSIDAD"],
            single(relation["DENSIDAD"] * relation["MEDICIONIFC"]), "SI" if relation["APROBADO"] else None,
            relation["PRECIOBC3"], relation["ENTIDADESIFC"]]


with tempfile.TemporaryDirectory() as folder:
    steps = ["type={budget}", "press=Siguiente",
             "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo", "choose=unidad:Partida", "press=Siguiente",
             "click=5,3",  # annuls the façade
             "press=Siguiente", "press=Recargar mediciones",
             "edit=9,1:2400", "edit=8,2:12.5",
             "photo=1:paste,accept", "photo=3:paste,accept", "photo=5:paste,accept",
             "click=11,1", "click=11,2", "click=11,5", "press=Grabar",
             "press=Siguiente", "press=Relaciones (*)", "saveas={dir}/tarta.png", "press=Grabar imagen",
             "press=Anterior", "press=Porcentaje de trazabilidad (4/5)", "saveas={dir}/trazabilidad.xls",
             "press=&Excel",
             "press=Anterior", "saveas={dir}/informe.xlsm", "press=Informe Excel completo",
             "saveas=", "press=Informe Excel completo"]
    result = subprocess.run(
        [wizard_run, f"{examples}/edificio.ifc", "--budget", f"{examples}/edificio.bc3", "--dir", folder, *steps],
        capture_output=True, text=True, timeout=300)
    states = [json.loads(line) for line in result.stdout.splitlines()]
    check(result.returncode == 0 and not any("error" in state for state in states),
          f"every step done: {[state['error'] for state in states if 'error' in state]} {result.stderr[-600:]}")
    check(all(not state["messages"] for state in states), "nothing to tell the user on the way")

    work = json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                     check=True).stdout)
    relations = work["CASACAPITULOS"]
    kept = [relation for relation in relations if not relation["ANULADO"]]
    by_unit = {relation["UNIDADOBRABC3"]: relation for relation in relations}
    check(len(relations) == 9 and [r["UNIDADOBRABC3"] for r in relations if r["ANULADO"]] == ["E03FAC"],
          "nine relations in the work file, the façade annulled")
    check([r["UNIDADOBRABC3"] for r in relations if r["APROBADO"]] == ["E01SOL", "E02PIL", "E04CUB"],
          "the three approvals saved")
    check(by_unit["E01SOL"]["DENSIDAD"] == 2400 and by_unit["E02PIL"]["MEDICIONUSUARIO"] == 12.5,
          "the density and the user's quantity saved")
    check(all(by_unit[unit]["MEDICIONIFC"] > 0 for unit in ("E01SOL", "E02PIL", "E03TAB", "E04CUB")),
          "the reloaded model quantities saved")
    photographed = [r for r in kept if r["IMAGEN"]["tipo"] == 1 and r["IMAGEN"]["ancho"] > 0]
    check([r["UNIDADOBRABC3"] for r in photographed] == ["E01SOL", "E03TAB", "E04CUB"], "the three photos saved")

    chart_saved = next(state for state in states if state.get("step") == "press=Grabar imagen")
    check(chart_saved["saveDialogs"][0]["defaultExtension"] == "jpg", "the picture's dialog")
    chart = Image.open(f"{folder}/tarta.png")
    check(chart.format == "PNG" and min(chart.size) > 100 and len(chart.getcolors(1 << 24)) > 2,
          "the chart picture, drawn")

    sheet = xlrd.open_workbook(f"{folder}/trazabilidad.xls").sheet_by_index(0)
    check([sheet.cell_value(row, 0) for row in range(sheet.nrows)]
          == ["BC3"] + [display(r["CAPITULOBC3"], r["SUBCAPITULOBC3"], r["UNIDADOBRABC3"])
                        for r in kept if r["APROBADO"]],
          "the traceability table: one row per approved relation")

    written, cancelled = [state for state in states if state.get("step") == "press=Informe Excel completo"]
    check(written["saveDialogs"] == [{"filter": "Archivos xlsm (*.xlsm)|*.xlsm|Todos los archivos (*.*)|*.*",
                                      "defaultExtension": "xlsm"}], "the report's dialog")
    check(written["opened"] == [f"{folder}/informe.xlsm"] and cancelled["opened"] == [],
          "the report opened once written; cancelled, nothing")
    check(sorted(name for name in os.listdir(folder) if ".xlsm" in name) == ["informe.xlsm"],
          "the cancelled report wrote nothing")

    report = lee_libro.describe(f"{folder}/informe.xlsm")
    photo_sheets = [f"Hoja{number}" for number in range(2, 2 + len(photographed))]
    check(report["sheets"] == ["Principal"] + photo_sheets and report["active"] == "Principal",
          "the main sheet, active, and a sheet for each photo")
    main = report["sheet"]["Principal"]
    cell = lambda name: main["cells"].get(name, {}).get("value")
    check(cell("A1") == "edificio.ifc", "titled with the model file's name")
    rows = [[cell(f"{column}{row}") for column in "ABCDEFGHIJKL"] for row in range(3, 3 + len(kept))]
    check(rows == [report_row(relation) for relation in kept],
          f"a row for each relation the work file keeps, as it holds it: {rows}")
    check(all(cell(f"{column}{3 + len(kept)}") is None for column in "ABCDEFGHIJKLM"), "no row after them")
    links = {f"M{3 + kept.index(relation)}": f"'{name}'!A1" for relation, name in zip(photographed, photo_sheets)}
    check(main["links"] == links, "each photo's row links to its sheet")
    for relation, name in zip(photographed, photo_sheets):
        photo_sheet = report["sheet"][name]
        check([picture["size"] for picture in photo_sheet["pictures"]]
              == [[relation["IMAGEN"]["ancho"], relation["IMAGEN"]["alto"]]], f"{name}: the photo at its size")
        check([(button["name"], button["macro"]) for button in photo_sheet["buttons"]]
              == [(f"Button {name[4:]}", "[0]!Volver")], f"{name}: the button back")
