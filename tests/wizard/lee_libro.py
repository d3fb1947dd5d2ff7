"""Describes macro-enabled workbooks as JSON, one object per file, as openpyxl, PIL and zipfile
read them: sheets in order and the active one, each sheet's cells with their values and formats,
merged ranges, custom column widths and row heights, links, pictures and form buttons, and the
macro project's digest and module sources.

usage: python3 lee_libro.py WORKBOOK.xlsm..."""

import hashlib
import io
import json
import os
import posixpath
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

import openpyxl
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "workbook"))
import ovba  # noqa: E402

DRAWING = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"
MAIN_DRAWING = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
RELATIONSHIPS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
OFFICE_RELATIONSHIPS = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
EXCEL = "{urn:schemas-microsoft-com:office:excel}"
VML = "{urn:schemas-microsoft-com:vml}"


def related_parts(package, part_name):
    """The parts a part's relationships lead to, by relationship id: (type's last word, path)."""
    folder, name = posixpath.split(part_name)
    rels_name = posixpath.join(folder, "_rels", name + ".rels")
    if rels_name not in package.namelist():
        return {}
    related = {}
    for item in ElementTree.fromstring(package.read(rels_name)):
        target = posixpath.normpath(posixpath.join(folder, item.get("Target")))
        related[item.get("Id")] = (item.get("Type").rsplit("/", 1)[1], target)
    return related


def marker(element):
    return [int(element.find(DRAWING + name).text) for name in ("col", "colOff", "row", "rowOff")]


def pictures(package, drawing_name):
    images = {rid: path for rid, (_, path) in related_parts(package, drawing_name).items()}
    found = []
    for anchor in ElementTree.fromstring(package.read(drawing_name)).findall(DRAWING + "twoCellAnchor"):
        picture = anchor.find(DRAWING + "pic")
        embed = picture.find(DRAWING + "blipFill/" + MAIN_DRAWING + "blip").get(OFFICE_RELATIONSHIPS + "embed")
        image = Image.open(io.BytesIO(package.read(images[embed])))
        extent = picture.find(DRAWING + "spPr/" + MAIN_DRAWING + "xfrm/" + MAIN_DRAWING + "ext")
        found.append({
            "name": picture.find(DRAWING + "nvPicPr/" + DRAWING + "cNvPr").get("name"),
            "editAs": anchor.get("editAs"),
            "from": marker(anchor.find(DRAWING + "from")),
            "extent": [int(extent.get("cx")), int(extent.get("cy"))],
            "format": image.format,
            "size": list(image.size),
        })
    return found


def buttons(package, vml_name):
    found = []
    for shape in ElementTree.fromstring(package.read(vml_name)).iter(VML + "shape"):
        data = shape.find(EXCEL + "ClientData")
        found.append({
            "name": shape.get("id"),
            "kind": data.get("ObjectType"),
            "caption": "".join(shape.find(VML + "textbox").itertext()).strip(),
            "macro": data.find(EXCEL + "FmlaMacro").text,
            "anchor": data.find(EXCEL + "Anchor").text,
        })
    return found


def drawings(package, sheet_part):
    found = {"pictures": [], "buttons": []}
    for kind, path in related_parts(package, sheet_part).values():
        if kind == "drawing":
            found["pictures"] += pictures(package, path)
        elif kind == "vmlDrawing":
            found["buttons"] += buttons(package, path)
    return found


def cell_description(cell):
    return {
        "value": cell.value,
        "numberFormat": cell.number_format,
        "style": cell.style,
        "styleId": cell.style_id,
        "bold": bool(cell.font.b),
        "horizontal": cell.alignment.horizontal,
    }


def sheet_description(sheet, package, part_name):
    description = {
        "cells": {cell.coordinate: cell_description(cell) for row in sheet.iter_rows() for cell in row},
        "merged": [str(merged) for merged in sheet.merged_cells.ranges],
        "widths": {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()
                   if dimension.customWidth},
        "heights": {str(number): dimension.height for number, dimension in sheet.row_dimensions.items()
                    if dimension.height is not None},
        "links": {cell.coordinate: cell.hyperlink.location for row in sheet.iter_rows() for cell in row
                  if cell.hyperlink is not None},
        "openpyxlImages": len(sheet._images),
    }
    description.update(drawings(package, part_name))
    return description


def sheet_parts(package):
    """Each sheet's part by sheet name, as the workbook's relationships give them."""
    workbook = ElementTree.fromstring(package.read("xl/workbook.xml"))
    related = related_parts(package, "xl/workbook.xml")
    main = workbook.tag[:workbook.tag.index("}") + 1]
    return {sheet.get("name"): related[sheet.get(OFFICE_RELATIONSHIPS + "id")][1]
            for sheet in workbook.iter(main + "sheet")}


def describe(path):
    book = openpyxl.load_workbook(path, keep_vba=True)
    with zipfile.ZipFile(path) as package:
        parts = sheet_parts(package)
        vba_project = package.read("xl/vbaProject.bin")
        return {
            "sheets": book.sheetnames,
            "active": book.active.title,
            "vbaProject": hashlib.sha256(vba_project).hexdigest(),
            "modules": ovba.module_sources(vba_project),
            "sheet": {sheet.title: sheet_description(sheet, package, parts[sheet.title]) for sheet in book},
        }


if __name__ == "__main__":
    json.dump([describe(path) for path in sys.argv[1:]], sys.stdout, ensure_ascii=False)
