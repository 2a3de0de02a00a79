#include "import/StiluriXlsx.h"

#include "import/XmlParte.h"

#include <QHash>

TStiluriXlsx::TStiluriXlsx(TXmlParte& xml)
{
    QHash<int, QString> coduri;
    std::vector<int> idFormate;
    while (xml.Urmatorul()) {
        if (xml.Nume() == u"numFmts") {
            while (xml.Copil()) {
                if (xml.Nume() == u"numFmt" && coduri.size() < StiluriMaxime)
                    coduri.insert(xml.Atribut(u"numFmtId").toInt(), xml.Atribut(u"formatCode").toString());
                xml.Sari();
            }
        } else if (xml.Nume() == u"cellXfs") {
            while (xml.Copil()) {
                if (xml.Nume() == u"xf" && idFormate.size() < StiluriMaxime)
                    idFormate.push_back(xml.Atribut(u"numFmtId").toInt());
                xml.Sari();
            }
        }
    }
    formate_.reserve(idFormate.size());
    for (const int id : idFormate) {
        const auto cod = coduri.constFind(id);
        formate_.push_back(cod != coduri.cend() ? TFormatNumar(*cod) : TFormatNumar::Predefinit(id));
    }
}

const TFormatNumar& TStiluriXlsx::Format(qsizetype stil) const
{
    return stil >= 0 && stil < qsizetype(formate_.size()) ? formate_[stil] : general_;
}
