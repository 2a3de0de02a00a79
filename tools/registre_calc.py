#!/usr/bin/python3
"""Makes the workbooks the reader tests compare with what a spreadsheet program shows.

Writes flat OpenDocument sheets (.fods) and has LibreOffice Calc save them as .xls
and .xlsx (Debian's libreoffice-calc-nogui; needed only to remake the files), so the
workbooks carry that program's own BIFF8 and OOXML writing and the formulas their
calculated results. What every cell displays comes from the same program's CSV export
"as shown" in Romanian (truth values named in Romanian), and is kept beside the workbooks as <name>.<sheet>.tsv: one
line per cell showing something, its A1 reference, a tab, the text with tab, newline
and backslash written as \\t, \\n and \\\\.

    tools/registre_calc.py [FOLDER]     (default: tests/fixtures/calc)
"""
import csv
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

AICI = os.path.dirname(os.path.abspath(__file__))
DOSAR = os.path.join(AICI, '..', 'tests', 'fixtures', 'calc')

ANTET = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
'''

RO = 'number:language="ro" number:country="RO"'


def nr(zecimale=0, grupuri=False, intregi=1, minZecimale=None):
    minim = zecimale if minZecimale is None else minZecimale
    return (f'<number:number number:decimal-places="{zecimale}" number:min-decimal-places="{minim}" '
            f'number:min-integer-digits="{intregi}"' + (' number:grouping="true"' if grupuri else '') + '/>')


def txt(t):
    return f'<number:text>{escape(t)}</number:text>'


# Number styles by name: (element, inner XML). The maps of sections come after.
STILURI = {
    'F2': ('number-style', nr(2)),
    'F0': ('number-style', nr(0)),
    'G2': ('number-style', nr(2, True)),
    'G0': ('number-style', nr(0, True)),
    'F13': ('number-style', nr(0, False, 13)),
    'OPT': ('number-style', nr(2, False, 1, 0)),
    'LEI': ('number-style', nr(2) + txt(' lei')),
    'ANI': ('number-style', '<number:number number:min-integer-digits="1"/>' + txt(' ani')),
    'P0': ('percentage-style', nr(0) + txt('%')),
    'P1': ('percentage-style', nr(1) + txt('%')),
    'E2': ('number-style', '<number:scientific-number number:decimal-places="2" number:min-integer-digits="1" '
                           'number:min-exponent-digits="2"/>'),
    'FR1': ('number-style', '<number:fraction number:min-integer-digits="0" number:min-numerator-digits="1" '
                            'number:min-denominator-digits="1"/>'),
    'FR2': ('number-style', '<number:fraction number:min-integer-digits="0" number:min-numerator-digits="2" '
                            'number:min-denominator-digits="2"/>'),
    'FR8': ('number-style', '<number:fraction number:min-integer-digits="0" number:min-numerator-digits="1" '
                            'number:min-denominator-digits="1" number:denominator-value="8"/>'),
    'ZPOZ': ('number-style', nr(2)),
    'ZNEG': ('number-style', txt('-') + nr(2)),
    'ZERO': ('number-style', txt('-')),
    'D1': ('date-style', '<number:day number:style="long"/>' + txt('.') + '<number:month number:style="long"/>' + txt('.')
                         + '<number:year number:style="long"/>'),
    'D2': ('date-style', '<number:day/>' + txt(' ') + '<number:month number:textual="true" number:style="long"/>' + txt(' ')
                         + '<number:year number:style="long"/>'),
    'D3': ('date-style', '<number:day-of-week number:style="long"/>' + txt(', ') + '<number:day/>' + txt(' ')
                         + '<number:month number:textual="true"/>' + txt(' ') + '<number:year/>'),
    'D4': ('date-style', '<number:day number:style="long"/>' + txt('-') + '<number:month number:style="long"/>' + txt('-')
                         + '<number:year/>'),
    'T1': ('time-style', '<number:hours number:style="long"/>' + txt(':') + '<number:minutes number:style="long"/>'),
    'T2': ('time-style', '<number:hours/>' + txt(':') + '<number:minutes number:style="long"/>' + txt(' ') + '<number:am-pm/>'),
    'T3': ('time-style', '<number:hours number:style="long"/>' + txt(':') + '<number:minutes number:style="long"/>' + txt(':')
                         + '<number:seconds number:style="long"/>'),
    'T4': ('time-style', '<number:hours/>' + txt(':') + '<number:minutes number:style="long"/>', ' number:truncate-on-overflow="false"'),
    'DT': ('date-style', '<number:day number:style="long"/>' + txt('.') + '<number:month number:style="long"/>' + txt('.')
                         + '<number:year number:style="long"/>' + txt(' ') + '<number:hours number:style="long"/>' + txt(':')
                         + '<number:minutes number:style="long"/>'),
}
# Sections: the style shown for negative values and zero.
SECTIUNI = {'Z': ('ZPOZ', 'ZNEG', 'ZERO')}


def stiluri_numere():
    xml = ''
    for nume, (element, interior, *atribute) in STILURI.items():
        xml += f'<number:{element} style:name="{nume}" {RO}{"".join(atribute)}>{interior}</number:{element}>'
    for nume, (pozitiv, negativ, zero) in SECTIUNI.items():
        # The style's own content shows zero; the maps choose the others.
        xml += (f'<number:number-style style:name="{nume}" {RO}>{STILURI[zero][1]}'
                f'<style:map style:condition="value()&gt;0" style:apply-style-name="{pozitiv}"/>'
                f'<style:map style:condition="value()&lt;0" style:apply-style-name="{negativ}"/>'
                f'</number:number-style>')
    return xml


def stiluri_celule():
    toate = list(STILURI) + list(SECTIUNI)
    return ''.join(f'<style:style style:name="c{n}" style:family="table-cell" style:data-style-name="{n}"/>' for n in toate)


class Foaie:
    def __init__(self, nume, ascunsa=False):
        self.nume = nume
        self.ascunsa = ascunsa
        self.randuri = {}

    def pune(self, referinta, valoare, stil=None, formula=None, coloane=1):
        coloana = 0
        litere = referinta.rstrip('0123456789')
        for l in litere:
            coloana = coloana * 26 + ord(l) - 64
        rand = int(referinta[len(litere):])
        self.randuri.setdefault(rand, {})[coloana - 1] = (valoare, stil, formula, coloane)

    def xml(self):
        stil_tabel = ' table:style-name="ascunsa"' if self.ascunsa else ''
        xml = f'<table:table table:name={quoteattr(self.nume)}{stil_tabel}>'
        anterior = 0
        for rand in sorted(self.randuri):
            if rand - anterior > 1:
                xml += f'<table:table-row table:number-rows-repeated="{rand - anterior - 1}"><table:table-cell/></table:table-row>'
            anterior = rand
            xml += '<table:table-row>'
            coloana = 0
            for c in sorted(self.randuri[rand]):
                if c > coloana:
                    xml += f'<table:table-cell table:number-columns-repeated="{c - coloana}"/>'
                valoare, stil, formula, coloane = self.randuri[rand][c]
                atribute = ''
                if stil:
                    atribute += f' table:style-name="c{stil}"'
                if formula:
                    atribute += f' table:formula={quoteattr("of:" + formula)}'
                if coloane > 1:
                    atribute += f' table:number-columns-spanned="{coloane}"'
                if isinstance(valoare, str):
                    xml += f'<table:table-cell office:value-type="string"{atribute}><text:p>{escape(valoare)}</text:p></table:table-cell>'
                elif formula and valoare is None:
                    xml += f'<table:table-cell{atribute}/>'
                else:
                    xml += f'<table:table-cell office:value-type="float" office:value="{valoare!r}"{atribute}/>'
                coloana = c + 1
                if coloane > 1:
                    xml += f'<table:covered-table-cell table:number-columns-repeated="{coloane - 1}"/>'
                    coloana += coloane - 1
            xml += '</table:table-row>'
        return xml + '</table:table>'


def document(foi, data_nula=None):
    setari = ''
    if data_nula:
        setari = f'<table:calculation-settings><table:null-date table:date-value="{data_nula}"/></table:calculation-settings>'
    return (ANTET + '<office:styles><style:default-style style:family="table-cell"><style:text-properties fo:language="ro" '
            'fo:country="RO"/></style:default-style>' + stiluri_numere() + '</office:styles>'
            '<office:automatic-styles><style:style style:name="ascunsa" style:family="table"><style:table-properties '
            'table:display="false"/></style:style>' + stiluri_celule() + '</office:automatic-styles>'
            '<office:body><office:spreadsheet>' + setari + ''.join(f.xml() for f in foi)
            + '</office:spreadsheet></office:body></office:document>')


LUNG = ('Observatii lungi: ' + 'elevul a participat la toate activitatile practice ale atelierului scolar, ') * 6
LUNG = LUNG[:443]


def clasa():
    """A class list as a secretariat keeps it: a merged title, headers, grades,
    formulas, CNPs typed in several ways, a long remark; a hidden sheet and the formats."""
    c = Foaie('Catalog')
    c.pune('A1', 'Situatia scolara a clasei a XII-a B', coloane=8)
    for col, titlu in zip('ABCDEFGHIJ', ['Nume', 'CNP', 'Nota 1', 'Nota 2', 'Media', 'Rezultat', 'Impartire',
                                        'Bursier', 'Nr. matricol', 'Observatii']):
        c.pune(f'{col}3', titlu)
    elevi = [
        ('Popescu Ana', '2960101000031', 9.5, 9.25, 'F13'),
        ('Ionescu Dan', 5040229000005, 10, 8.75, 'F13'),
        ('Marin Ion', 1960101000031, 4, 5.5, 'G0'),
        ('Stan Maria', 6040229000011, 7, 7.33333333333333, 'E2'),
        ('Dobre Vlad', '196O101000031', 8, 9, None),
    ]
    for i, (nume, cnp, n1, n2, stil_cnp) in enumerate(elevi):
        r = 4 + i
        c.pune(f'A{r}', nume)
        c.pune(f'B{r}', cnp, stil_cnp)
        c.pune(f'C{r}', n1, 'F2')
        c.pune(f'D{r}', n2, 'F2')
        c.pune(f'E{r}', None, 'F2', f'=AVERAGE([.C{r}:.D{r}])')
        c.pune(f'F{r}', None, None, f'=IF([.E{r}]>=5;"Promovat";"Repetent")')
        c.pune(f'G{r}', None, 'F2', f'=[.C{r}]/([.D{r}]-[.D{r}])' if i == 0 else f'=[.C{r}]/[.D{r}]')
        c.pune(f'H{r}', None, None, f'=[.E{r}]>=9')
        c.pune(f'I{r}', 100 + i, 'F0')
        c.pune(f'J{r}', LUNG if i == 1 else 'fara')
    c.pune('A10', 'Media clasei')
    c.pune('E10', None, 'F2', '=AVERAGE([.E4:.E8])')

    a = Foaie('Ascunsa', ascunsa=True)
    a.pune('A1', 'foaie ascunsa')
    a.pune('B2', 42, 'F2')

    f = Foaie('Formate')
    formate = [
        (9.995, 'F2'), (7.333333333333333, 'F2'), (0.95, 'P0'), (9.5, 'F2'), (1234567.5, 'G2'),
        (-1234.5, 'G2'), (2.5, 'F0'), (1234567, 'G0'), (0.256, 'P1'), (123456, 'E2'), (0.00012, 'E2'),
        (12.5, 'LEI'), (18, 'ANI'), (0, 'Z'), (-3, 'Z'), (4.25, 'Z'), (1.5, 'FR1'), (0.75, 'FR2'), (2.375, 'FR8'),
        (3.1, 'OPT'), (3.14159, 'OPT'), (36965, 'D1'), (36965, 'D2'), (36965, 'D3'), (36965, 'D4'),
        (0.6041666666666666, 'T1'), (0.6041666666666666, 'T2'), (0.25, 'T2'), (0.604224537037037, 'T3'), (1.5, 'T4'),
        (36965.6041666666666, 'DT'), (42, 'F13'),
    ]
    for i, (valoare, stil) in enumerate(formate):
        f.pune(f'A{i + 1}', valoare, stil)
    return [c, a, f]


def data1904():
    f = Foaie('Date1904')
    for i, valoare in enumerate([0, 33603, 35000.5]):
        f.pune(f'A{i + 1}', valoare, 'D1' if i < 2 else 'DT')
    return [f]


def asteptate(csvuri, tinta):
    """The CSV export of each sheet as the reference lines."""
    for index, cale in enumerate(csvuri):
        linii = []
        with open(cale, newline='', encoding='utf-8') as fisier:
            for r, rand in enumerate(csv.reader(fisier, delimiter='\t', quotechar='"')):
                for c, text in enumerate(rand):
                    text = text.strip(' \t\r\n')
                    if not text:
                        continue
                    # The export names truth values in English whatever the language;
                    # a Romanian spreadsheet shows them in Romanian.
                    text = {'TRUE': 'ADEVĂRAT', 'FALSE': 'FALS'}.get(text, text)
                    nume = ''
                    n = c + 1
                    while n:
                        n, rest = divmod(n - 1, 26)
                        nume = chr(65 + rest) + nume
                    scris = text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')
                    linii.append(f'{nume}{r + 1}\t{scris}\n')
        with open(f'{tinta}.{index + 1}.tsv', 'w', encoding='utf-8') as iesire:
            iesire.writelines(linii)


def converteste(lucru, nume, foi, data_nula=None):
    fods = os.path.join(lucru, nume + '.fods')
    with open(fods, 'w', encoding='utf-8') as fisier:
        fisier.write(document(foi, data_nula))
    for tip in ('xls', 'xlsx'):
        subprocess.run(['soffice', f'-env:UserInstallation=file://{lucru}/profil', '--headless', '--convert-to', tip,
                        '--outdir', lucru, fods], check=True, stdout=subprocess.DEVNULL)
    # Tab-separated, UTF-8, every sheet, cells as shown, in Romanian.
    subprocess.run(['soffice', f'-env:UserInstallation=file://{lucru}/profil', '--headless', '--convert-to',
                    'csv:Text - txt - csv (StarCalc):9,34,76,1,,1048,false,true,true,false,false,-1',
                    '--outdir', lucru, fods], check=True, stdout=subprocess.DEVNULL)
    return [os.path.join(lucru, f'{nume}-{f.nume}.csv') for f in foi]


def main():
    dosar = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DOSAR)
    os.makedirs(dosar, exist_ok=True)
    with tempfile.TemporaryDirectory() as lucru:
        for nume, foi, data_nula in [('clasa', clasa(), None), ('data1904', data1904(), '1904-01-01')]:
            csvuri = converteste(lucru, nume, foi, data_nula)
            for tip in ('xls', 'xlsx'):
                shutil.copy(os.path.join(lucru, f'{nume}.{tip}'), os.path.join(dosar, f'{nume}.{tip}'))
            asteptate(csvuri, os.path.join(dosar, nume))


if __name__ == '__main__':
    main()
