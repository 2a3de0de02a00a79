#!/usr/bin/env python3
"""Writes the 2,000-row import workbook of the benchmark and the crash test: a
header row and 2,000 graduates in 10 columns (CNP, name, article, three tests
and their grades, the average). With a second path, writes the same sheet as a
.xlsx there too (shared strings, as spreadsheet programs write them)."""
import sys
import zipfile
from xml.sax.saxutils import escape

import xlwt

header = ["CNP", "Nume", "Articol", "Proba 1", "Nota 1", "Proba 2", "Nota 2", "Proba 3", "Nota 3", "Media"]
rows = [header]
for row in range(1, 2001):
    cells = [str(1000000000000 + row * 7919), "POPESCU ION %d" % row, "ul"]
    for k in range(3):
        cells += ["Proba %d" % (k + 1), "%d,%02d" % (5 + row % 5, row % 100)]
    rows.append(cells + ["9,50"])

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Absolventi")
for r, cells in enumerate(rows):
    for c, text in enumerate(cells):
        sheet.write(r, c, text)
book.save(sys.argv[1])

if len(sys.argv) > 2:
    MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
    REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
    strings = {}
    sheet_rows = []
    for r, cells in enumerate(rows):
        xml = ''.join('<c r="%s%d" t="s"><v>%d</v></c>' % (chr(65 + c), r + 1, strings.setdefault(t, len(strings)))
                      for c, t in enumerate(cells))
        sheet_rows.append('<row r="%d">%s</row>' % (r + 1, xml))
    parts = {
        '[Content_Types].xml': '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                               '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                               '<Default Extension="xml" ContentType="application/xml"/></Types>',
        '_rels/.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                       '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % REL,
        'xl/workbook.xml': '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Absolventi" sheetId="1" r:id="rId1"/>'
                           '</sheets></workbook>' % (MAIN, REL),
        'xl/_rels/workbook.xml.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                                      '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
                                      '<Relationship Id="rId2" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
                                      '</Relationships>' % (REL, REL),
        'xl/worksheets/sheet1.xml': '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (MAIN, ''.join(sheet_rows)),
        'xl/sharedStrings.xml': '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>'
                                % (MAIN, len(strings), len(strings), ''.join('<si><t>%s</t></si>' % escape(t) for t in strings)),
    }
    with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            z.writestr(zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0)), text.encode('utf-8'), zipfile.ZIP_DEFLATED)
