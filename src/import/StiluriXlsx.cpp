/*
 * Walks styles.xml once, adding each numFmt under numFmts as a workbook format and each xf under
 * cellXfs as the next style. Styles are added in document order, so a style's index is its
 * position in cellXfs.
 */
#include "import/StiluriXlsx.h"

#include "import/XmlParte.h"

TStiluriCelule CitesteStiluriXlsx(TXmlParte& xml)
{
    TStiluriCelule stiluri;
    while (xml.Urmatorul()) {
        if (xml.Nume() == u"numFmts") {
            while (xml.Copil()) {
                if (xml.Nume() == u"numFmt")
                    stiluri.AdaugaFormat(xml.Atribut(u"numFmtId").toInt(), xml.Atribut(u"formatCode").toString());
                xml.Sari();
            }
        } else if (xml.Nume() == u"cellXfs") {
            while (xml.Copil()) {
                if (xml.Nume() == u"xf")
                    stiluri.AdaugaStil(xml.Atribut(u"numFmtId").toInt());
                xml.Sari();
            }
        }
    }
    return stiluri;
}
