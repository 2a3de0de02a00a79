#!/usr/bin/env python3
"""Writes the model class list of the guide: a title row, a header, five invented
graduates with valid CNPs and one row without a CNP (left out by the import).
The guide offers it as a model and its pictures import it into the
demonstration database.

    clasa_model.py FISIER.xls
"""
import sys
import xlwt

PONDERI = "279146358279"


def cnp(inceput):
    """The 12 digits and the check digit the CNP rule gives them."""
    suma = sum(int(c) * int(p) for c, p in zip(inceput, PONDERI))
    control = suma % 11
    return inceput + str(1 if control == 10 else control)


ELEVI = [
    ("VASILESCU ANDREI MIHAI", cnp("506031438001"), "9,50", "8,75", "9,00"),
    ("DRĂGHICI IOANA", cnp("606112238002"), "10", "9,50", "9,75"),
    ("TOMA CRISTIAN", cnp("505120738003"), "8,25", "7,50", "8,00"),
    ("NEAGU ALEXANDRA ELENA", cnp("606020938004"), "9,00", "9,25", "9,50"),
    ("ȘERBAN LUCIAN", cnp("506071838005"), "7,75", "8,50", "8,25"),
]

carte = xlwt.Workbook(encoding="utf-8")
foaie = carte.add_sheet("Clasa a XII-a B")
titlu = xlwt.easyxf("font: bold on, height 280")
antet = xlwt.easyxf("font: bold on; pattern: pattern solid, fore_colour grey25")
foaie.write(0, 0, "Absolventii clasei a XII-a B, sesiunea iunie 2026", titlu)
coloane = ["Nr", "Nume si prenume", "CNP", "Proba 1", "Nota 1", "Proba 2", "Nota 2", "Proba 3", "Nota 3", "Media"]
for c, text in enumerate(coloane):
    foaie.write(1, c, text, antet)
for r, (nume, cod, n1, n2, n3) in enumerate(ELEVI, start=2):
    media = (float(n1.replace(",", ".")) + float(n2.replace(",", ".")) + float(n3.replace(",", "."))) / 3
    rand = [r - 1, nume, cod, "Proba practica", n1, "Proba scrisa", n2, "Proiect", n3,
            ("%.2f" % media).replace(".", ",")]
    for c, valoare in enumerate(rand):
        foaie.write(r, c, valoare)
# A pupil who left during the year: no CNP, so the import leaves the row out.
foaie.write(len(ELEVI) + 2, 0, len(ELEVI) + 1)
foaie.write(len(ELEVI) + 2, 1, "BĂLAN DENISA (transferata)")
for c, latime in enumerate([1200, 7600, 4200, 4000, 2000, 4000, 2000, 4000, 2000, 2000]):
    foaie.col(c).width = latime
carte.save(sys.argv[1])
