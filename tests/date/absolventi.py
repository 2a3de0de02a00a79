#!/usr/bin/env python3
"""Writes the import wizard's test workbook: a title row, a header, three
graduates (one CNP stored as a number), a total row and an empty sheet."""
import sys
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Absolventi 2026")
rows = [
    ["Lista absolventilor"],
    ["Nr", "Nume si prenume", "CNP", "Proba practica", "Nota"],
    [1, "POPESCU ION", "1000101000009", "Sudura", "9,50"],
    [2, "IONESCU ANA MARIA", 2990101123452, "Croitorie", "10"],
    [3, "DUMITRU ŞTEFAN", "1960101000031", "Tamplarie", "8,25"],
    ["", "Total", "", "", ""],
]
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        sheet.write(r, c, value)
book.add_sheet("Goala")
book.save(sys.argv[1])
