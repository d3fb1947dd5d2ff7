"""The workbook template as built at build time, read back with openpyxl and zipfile.

usage: python3 template_test.py TEMPLATE.xlsm"""

import sys
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

import openpyxl

import ovba

TEMPLATE = sys.argv.pop(1) if len(sys.argv) > 1 else None
HEADERS = ["BC3", "IFC", "Texto resumen", "Unidades", "Anula", "Medición BC3", "Medición IFC",
           "Medición usuario", "Densidad", "Peso kg", "Aprobado", "Precio unitario", "Unidades IFC", "Imagen"]
WIDTHS = {"A": 14, "B": 24, "C": 48.28515625, "F": 13.85546875, "G": 15.28515625, "H": 18.28515625,
          "I": 14.42578125, "J": 15.140625, "K": 14, "L": 18.7109375, "M": 18.140625, "N": 22.28515625}


class Template(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.book = openpyxl.load_workbook(TEMPLATE, keep_vba=True)
        cls.sheet = cls.book["Principal"]

    def test_one_sheet_named_principal_with_a_merged_title(self):
        self.assertEqual(self.book.sheetnames, ["Principal"])
        self.assertEqual([str(merged) for merged in self.sheet.merged_cells.ranges], ["A1:N1"])
        title = self.sheet["A1"]
        self.assertEqual(title.value, "V 1.00")
        self.assertTrue(title.font.b)
        self.assertEqual(title.alignment.horizontal, "center")

    def test_header_row(self):
        row = [self.sheet.cell(2, column) for column in range(1, 15)]
        self.assertEqual([cell.value for cell in row], HEADERS)
        self.assertTrue(all(cell.font.b for cell in row))
        self.assertEqual([cell.alignment.horizontal for cell in row], [None] * 3 + ["center"] * 11)

    def test_row_three_carries_the_first_data_rows_formats(self):
        for column in "DFGHIJLM":
            self.assertEqual(self.sheet[column + "3"].number_format, "#,##0.00", column)
        for column in "EK":
            self.assertEqual(self.sheet[column + "3"].alignment.horizontal, "center", column)
        link = self.sheet["N3"].font
        self.assertEqual((link.u, link.color.theme), ("single", 10))
        for column in "ABC":
            cell = self.sheet[column + "3"]
            self.assertEqual((cell.number_format, cell.font.b, cell.alignment.horizontal), ("General", False, None))

    def test_widths_default_row_height_and_font(self):
        for column, width in WIDTHS.items():
            self.assertEqual(self.sheet.column_dimensions[column].width, width, column)
        self.assertNotIn("D", self.sheet.column_dimensions)
        self.assertNotIn("E", self.sheet.column_dimensions)
        self.assertEqual(self.sheet.sheet_format.baseColWidth, 10)
        self.assertEqual(self.sheet.sheet_format.defaultRowHeight, 15)
        default_font = self.book._fonts[0]
        self.assertEqual((default_font.name, default_font.sz), ("Calibri", 11))

    def test_macro_project_is_part_of_the_package(self):
        with zipfile.ZipFile(TEMPLATE) as package:
            types = ElementTree.fromstring(package.read("[Content_Types].xml"))
            relations = ElementTree.fromstring(package.read("xl/_rels/workbook.xml.rels"))
            workbook = ElementTree.fromstring(package.read("xl/workbook.xml"))
            sheet = ElementTree.fromstring(package.read("xl/worksheets/sheet1.xml"))
        namespace = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
        by_extension = {item.get("Extension"): item.get("ContentType") for item in types}
        by_part = {item.get("PartName"): item.get("ContentType") for item in types}
        self.assertEqual(by_extension["bin"], "application/vnd.ms-office.vbaProject")
        self.assertEqual(by_part["/xl/workbook.xml"], "application/vnd.ms-excel.sheet.macroEnabled.main+xml")
        vba = [item for item in relations if item.get("Target") == "vbaProject.bin"]
        self.assertEqual([item.get("Type") for item in vba],
                         ["http://schemas.microsoft.com/office/2006/relationships/vbaProject"])
        self.assertEqual(workbook.find(namespace + "workbookPr").get("codeName"), "ThisWorkbook")
        self.assertEqual(sheet.find(namespace + "sheetPr").get("codeName"), "Sheet1")

    def test_module_source_holds_volver_and_document_modules_match_the_code_names(self):
        sources = ovba.module_sources(ovba.vba_project_of(TEMPLATE))
        self.assertEqual(sorted(sources), ["Module1", "Sheet1", "ThisWorkbook"])
        module = sources["Module1"]
        self.assertTrue(module.startswith('Attribute VB_Name = "Module1"\r\n'))
        self.assertIn('Sub Volver()\r\n    Sheets("Principal").Select\r\n    Range("A1").Select\r\nEnd Sub\r\n', module)
        self.assertIn('Attribute VB_Name = "Sheet1"', sources["Sheet1"])


if __name__ == "__main__":
    unittest.main()
