"""A workbook made through the workbook layer's operations, read back with openpyxl, zipfile and
PIL.

usage: python3 workbook_test.py WORKBOOK.xlsm TEMPLATE.xlsm"""

import io
import sys
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

import openpyxl
from PIL import Image

WORKBOOK, TEMPLATE = sys.argv.pop(1), sys.argv.pop(1)
MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
DRAWING = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"
RELATIONSHIPS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
EXCEL = "{urn:schemas-microsoft-com:office:excel}"
VML = "{urn:schemas-microsoft-com:vml}"


def part(package_path, name):
    with zipfile.ZipFile(package_path) as package:
        return package.read(name)


class MainSheet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.book = openpyxl.load_workbook(WORKBOOK, keep_vba=True)
        cls.sheet = cls.book["Principal"]

    def test_sheets_and_the_active_one(self):
        self.assertEqual(self.book.sheetnames, ["Principal", "Hoja2"])
        self.assertEqual(self.book.active.title, "Principal")

    def test_title_and_headers_moved_left_past_the_deleted_column(self):
        self.assertEqual(self.sheet["A1"].value, "edificio.ifc")
        self.assertTrue(self.sheet["A1"].font.b)
        self.assertEqual([str(merged) for merged in self.sheet.merged_cells.ranges], ["A1:M1"])
        self.assertEqual([self.sheet.cell(2, column).value for column in range(1, 14)],
                         ["BC3", "IFC", "Texto resumen", "Unidades", "Medición BC3", "Medición IFC",
                          "Medición usuario", "Densidad", "Peso kg", "Aprobado", "Precio unitario",
                          "Unidades IFC", "Imagen"])

    def test_values_keep_the_template_formats(self):
        row = {cell.column_letter: cell for cell in self.sheet[3]}
        self.assertEqual(row["A"].value, "01#\\02#\\E01")
        # XML would turn a carriage return into a line feed, so it is stored as _x000D_, which
        # openpyxl leaves as it is.
        self.assertEqual(row["C"].value, "Resumen\tcon_x000D_\nsaltos")
        self.assertEqual((row["E"].value, row["E"].number_format), (75, "#,##0.00"))
        self.assertEqual((row["I"].value, row["I"].number_format), (125, "#,##0.00"))
        self.assertEqual((row["J"].value, row["J"].alignment.horizontal), ("SI", "center"))
        self.assertEqual(row["K"].value, 0.10000000149011612)
        self.assertEqual((row["L"].value, row["L"].number_format), (7, "#,##0.00"))
        self.assertEqual(self.sheet["A3"].number_format, "General")

    def test_an_empty_text_is_a_blank_cell_that_keeps_its_format(self):
        self.assertIsNone(self.sheet["J4"].value)
        self.assertEqual(self.sheet["J4"].alignment.horizontal, "center")

    def test_the_second_row_has_the_first_rows_formats_and_height(self):
        for column in range(1, 14):
            self.assertEqual(self.sheet.cell(4, column).style_id, self.sheet.cell(3, column).style_id, column)
        self.assertEqual(self.sheet.row_dimensions[4].height, 15)

    def test_links_to_the_photo_sheet_in_the_hyperlink_style(self):
        for reference in ("M3", "M4"):
            cell = self.sheet[reference]
            self.assertEqual(cell.value, "Imagen")
            self.assertEqual(cell.style, "Hyperlink")
            self.assertEqual((cell.hyperlink.location, cell.hyperlink.display), ("'Hoja2'!A1", "Imagen"))
        self.assertEqual(self.sheet["M3"].style_id, self.sheet["M4"].style_id)
        self.assertEqual([style for style in self.book.named_styles if style == "Hyperlink"], ["Hyperlink"])

    def test_widths_moved_left_with_their_columns(self):
        widths = {letter: dimension.width for letter, dimension in self.sheet.column_dimensions.items()
                  if dimension.customWidth}
        self.assertEqual(widths, {"A": 14, "B": 24, "C": 48.28515625, "E": 13.85546875, "F": 15.28515625,
                                  "G": 18.28515625, "H": 14.42578125, "I": 15.140625, "J": 14, "K": 18.7109375,
                                  "L": 18.140625, "M": 22.28515625})

    def test_used_range(self):
        sheet = ElementTree.fromstring(part(WORKBOOK, "xl/worksheets/sheet1.xml"))
        self.assertEqual(sheet.find(MAIN + "dimension").get("ref"), "A1:M4")


class PhotoSheet(unittest.TestCase):
    def test_picture_is_a_png_at_its_size_anchored_absolute_at_c2(self):
        sheet = openpyxl.load_workbook(WORKBOOK)["Hoja2"]
        self.assertEqual(len(sheet._images), 1)
        drawing = ElementTree.fromstring(part(WORKBOOK, "xl/drawings/drawing1.xml"))
        anchor = drawing.find(DRAWING + "twoCellAnchor")
        self.assertEqual(anchor.get("editAs"), "absolute")
        start = anchor.find(DRAWING + "from")
        self.assertEqual([int(start.find(DRAWING + name).text) for name in ("col", "colOff", "row", "rowOff")],
                         [2, 0, 1, 0])
        self.assertEqual(anchor.find(DRAWING + "pic/" + DRAWING + "nvPicPr/" + DRAWING + "cNvPr").get("name"),
                         "Picture 1")
        image = Image.open(io.BytesIO(part(WORKBOOK, "xl/media/image1.png")))
        self.assertEqual((image.format, image.size), ("PNG", (40, 30)))

    def test_button_runs_volver_from_a_legacy_drawing(self):
        sheet = ElementTree.fromstring(part(WORKBOOK, "xl/worksheets/sheet2.xml"))
        children = [child.tag.replace(MAIN, "") for child in sheet]
        self.assertEqual(children[children.index("pageMargins"):], ["pageMargins", "drawing", "legacyDrawing"])
        relations = ElementTree.fromstring(part(WORKBOOK, "xl/worksheets/_rels/sheet2.xml.rels"))
        targets = {item.get("Type").rsplit("/", 1)[1]: item.get("Target") for item in relations}
        self.assertEqual(targets, {"drawing": "../drawings/drawing1.xml", "vmlDrawing": "../drawings/vmlDrawing1.vml"})
        types = ElementTree.fromstring(part(WORKBOOK, "[Content_Types].xml"))
        self.assertIn("vml", [item.get("Extension") for item in types])
        shape = ElementTree.fromstring(part(WORKBOOK, "xl/drawings/vmlDrawing1.vml")).find(VML + "shape")
        self.assertEqual(shape.get("id"), "Button 2")
        data = shape.find(EXCEL + "ClientData")
        self.assertEqual(data.get("ObjectType"), "Button")
        self.assertEqual(data.find(EXCEL + "FmlaMacro").text, "[0]!Volver")
        self.assertEqual(data.find(EXCEL + "Anchor").text, "0, 2, 0, 1, 1, 38, 1, 13")
        self.assertEqual("".join(shape.find(VML + "textbox").itertext()), "Volver")


class Package(unittest.TestCase):
    def test_parts_the_layer_does_not_own_are_the_templates_bytes(self):
        for name in ("xl/vbaProject.bin", "xl/theme/theme1.xml", "docProps/app.xml", "docProps/core.xml",
                     "_rels/.rels"):
            self.assertEqual(part(WORKBOOK, name), part(TEMPLATE, name), name)

    def test_saved_macro_enabled(self):
        types = ElementTree.fromstring(part(WORKBOOK, "[Content_Types].xml"))
        by_part = {item.get("PartName"): item.get("ContentType") for item in types}
        self.assertEqual(by_part["/xl/workbook.xml"], "application/vnd.ms-excel.sheet.macroEnabled.main+xml")
        self.assertEqual(by_part["/xl/worksheets/sheet2.xml"],
                         "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml")


if __name__ == "__main__":
    unittest.main()
