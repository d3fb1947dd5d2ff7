"""The workbook as LibreOffice converted it to OpenDocument: the macro module and the photo sheets'
buttons bound to it survived.

usage: python3 ods_test.py WORKBOOK.ods PHOTO_SHEET..."""

import sys
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

CONVERTED = sys.argv.pop(1)
PHOTO_SHEETS, sys.argv[1:] = sys.argv[1:], []
FORM = "{urn:oasis:names:tc:opendocument:xmlns:form:1.0}"
SCRIPT = "{urn:oasis:names:tc:opendocument:xmlns:script:1.0}"
XLINK = "{http://www.w3.org/1999/xlink}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"


class Converted(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(CONVERTED) as package:
            cls.names = package.namelist()
            cls.module = package.read("Basic/VBAProject/Module1.xml").decode("utf-8")
            cls.content = ElementTree.fromstring(package.read("content.xml"))

    def test_sheets(self):
        self.assertEqual([table.get(TABLE + "name") for table in self.content.iter(TABLE + "table")],
                         ["Principal"] + PHOTO_SHEETS)

    def test_module_is_basic_library_content(self):
        self.assertIn("Sub Volver()", self.module)
        self.assertIn('Sheets(&quot;Principal&quot;).Select', self.module)

    def test_buttons_are_bound_to_volver(self):
        buttons = list(self.content.iter(FORM + "button"))
        self.assertEqual([(button.get(FORM + "name"), button.get(FORM + "label")) for button in buttons],
                         [("Button " + sheet[len("Hoja"):], "Volver") for sheet in PHOTO_SHEETS])
        for button in buttons:
            listeners = [listener.get(XLINK + "href") for listener in button.iter(SCRIPT + "event-listener")]
            self.assertEqual(listeners,
                             ["vnd.sun.star.script:VBAProject.Module1.Volver?language=Basic&location=document"])


if __name__ == "__main__":
    unittest.main()
