"""wizard-run on page 3 with the example model and budget: reloads the measurements, chooses rows
with and without see-through, types a density and a quantity, copies the viewer's measurement,
takes photos, saves with "Grabar"; fie-dump then reads the work file. The photo saved, its signature
then damaged, is told when the job is opened again and goes back to the file as it came."""

import base64
import json
import subprocess
import sys
import tempfile

wizard_run, fie_dump, examples = sys.argv[1:4]

TO_PAGE_3 = ["type={budget}", "press=Siguiente", "choose=capitulo:Capitulo", "choose=subcapitulo:Subcapitulo",
             "choose=unidad:Partida", "press=Siguiente", "press=Siguiente"]
M_BC3, M_IFC, M_USU, DENSIDAD, PESO, UN_IFC = 6, 7, 8, 9, 10, 13


def check(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


def column(state, index):
    return [row["cells"][index] for row in state["grid"][1:]]


with tempfile.TemporaryDirectory() as folder:
    steps = TO_PAGE_3 + ["press=Recargar mediciones", "click=1,3", "tick=Semitransparencia", "click=1,1",
                         "edit=9,1:2400", "edit=8,2:0.6", "measure=2.75", "copy=4", "measure=0", "copy=2",
                         "photo=6:paste,accept", "photo=1:paste,paste,cancel", "photo=3:paste", "press=Grabar"]
    result = subprocess.run([wizard_run, f"{examples}/edificio.ifc", "--budget", f"{examples}/edificio.bc3",
                             "--dir", folder, *steps], capture_output=True, text=True, timeout=120)
    states = {}
    for line in result.stdout.splitlines():
        state = json.loads(line)
        states[state.get("step", "start")] = state  # the last of a repeated step
    check(result.returncode == 0, f"every step done: {result.stdout[-400:]}")

    entered = states["press=Siguiente"]
    loaded = states["press=Recargar mediciones"]
    check(column(entered, M_IFC)[:4] == ["0"] * 4, "nothing measured on entering the page")
    check([row["row"] for row in loaded["grid"][1:] if row["shown"]] == [1, 2, 3, 4, 6], "the matched rows")
    check(column(loaded, M_BC3)[:4] == ["18", "0.54", "93", "16.5"], "the budget quantities")
    check(column(loaded, M_IFC)[:4] == ["18", "0.54", "103.75", "17.775"], "the model quantities by unit")
    check(column(loaded, UN_IFC)[:4] == ["1", "2", "4", "1"], "the element counts")
    progress = loaded["measurements"]["progress"]
    check(progress["seen"][0] == 0 and progress["seen"][-1] == 100 and not progress["visible"],
          "the bar counts up to 100 and goes")

    viewer = states["click=1,3"]["measurements"]["viewer"]
    check((viewer["shown"], viewer["seeThrough"]) == (4, 0) and viewer["hidden"] > 0, "the row's 4 elements alone")
    viewer = states["click=1,1"]["measurements"]["viewer"]
    check((viewer["shown"], viewer["hidden"]) == (1, 0) and viewer["seeThrough"] > 0, "the others seen through")

    check(column(states["edit=9,1:2400"], PESO)[0] == "43200.00", "the weight of a typed density and M IFC")
    check(column(states["edit=8,2:0.6"], PESO)[1] == "0.00", "the weight of a typed quantity")
    check(column(states["copy=4"], M_USU)[3] == "2.75", "the measurement copied")
    check(column(states["copy=2"], M_USU)[1] == "0.6", "a measurement of 0 copies nothing")
    photos = states["press=Grabar"]["measurements"]["photos"]
    check(photos == [None] * 5 + ["800x600"] + [None] * 3, "only the accepted photo, at the view's size")

    relations = json.loads(subprocess.run([fie_dump, f"{folder}/edificio.FIE"], capture_output=True, text=True,
                                          check=True, timeout=60).stdout)["CASACAPITULOS"]
    saved = {r["UNIDADOBRABC3"] or r["UNIDADOBRAIFC"]: r for r in relations}
    check(saved["E01SOL"]["DENSIDAD"] == 2400 and saved["E03TAB"]["MEDICIONUSUARIO"] == 2.75,
          "the typed density and the copied measurement saved")
    check(saved["E04CUB"]["IMAGEN"] == {"alto": 600, "ancho": 800, "tipo": 1, "ilegible": False}, "the photo saved")
    check(saved["E03FAC"]["MEDICIONIFC"] == 103.75 and saved["E03FAC"]["ENTIDADESIFC"] == 4,
          "the reloaded quantities saved")

    # The photo's "BM" made "AA", as a damaged copy of the file would hold it.
    work = f"{folder}/edificio.FIE"
    with open(work, "rb") as file:
        content = file.read()
    start = content.index(b"   IMAGEN,") + len(b"   IMAGEN,")
    end = content.index(b"\n", start)
    damaged = content[:start] + base64.b64encode(b"AA" + base64.b64decode(content[start:end])[2:]) + content[end:]
    with open(work, "wb") as file:
        file.write(damaged)
    photo_line = damaged[start:end]

    reopened = subprocess.run([wizard_run, f"{folder}/edificio.ifc", "--dir", folder, "press=Siguiente",
                               "press=Siguiente", "press=Siguiente", "press=Grabar"],
                              capture_output=True, text=True, timeout=120)
    check(reopened.returncode == 0, f"reopened and saved: {reopened.stdout[-400:]}")
    told = [json.loads(line)["messages"] for line in reopened.stdout.splitlines()]
    check(told[0] == ["No se pudo leer la foto de la relación de la linea 6; queda sin cambios en el fichero de "
                      "trabajo :" + work] and not any(told[1:]), "the damaged photo told once, on opening")
    with open(work, "rb") as file:
        saved_again = file.read()
    check(photo_line in saved_again.split(b"\n   IMAGEN,")[1], "the photo's line written back byte for byte")

    dumped = json.loads(subprocess.run([fie_dump, work, "--write", f"{folder}/copia.FIE"], capture_output=True,
                                       text=True, check=True, timeout=60).stdout)
    kept = {r["UNIDADOBRABC3"]: r["IMAGEN"] for r in dumped["CASACAPITULOS"]}["E04CUB"]
    check(kept == {"alto": 0, "ancho": 0, "tipo": 0, "ilegible": True}, "fie-dump: no picture, its text kept")
    with open(f"{folder}/copia.FIE", "rb") as file:
        check(file.read() == saved_again, "fie-dump --write: the same bytes")
