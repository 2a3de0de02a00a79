#!/usr/bin/env python3
"""Writes the 2,000-row import workbook of the benchmark and the crash test: a
header row and 2,000 graduates in 10 columns (CNP, name, article, three tests
and their grades, the average)."""
import sys
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Absolventi")
header = ["CNP", "Nume", "Articol", "Proba 1", "Nota 1", "Proba 2", "Nota 2", "Proba 3", "Nota 3", "Media"]
for col, text in enumerate(header):
    sheet.write(0, col, text)
for row in range(1, 2001):
    cnp = 1000000000000 + row * 7919
    sheet.write(row, 0, str(cnp))
    sheet.write(row, 1, "POPESCU ION %d" % row)
    sheet.write(row, 2, "ul")
    for k in range(3):
        sheet.write(row, 3 + 2 * k, "Proba %d" % (k + 1))
        sheet.write(row, 4 + 2 * k, "%d,%02d" % (5 + row % 5, row % 100))
    sheet.write(row, 9, "9,50")
book.save(sys.argv[1])
