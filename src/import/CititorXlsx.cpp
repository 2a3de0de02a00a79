/*
 * Opens an .xlsx package and reads its workbook part. The constructor checks for the package
 * relationships, follows the one whose type ends in "/officeDocument" to the workbook, and
 * collects the worksheet names with their parts, the 1904 flag, the shared strings and the styles.
 * AlegeFoaia then reads one worksheet part into a TFoaieXlsx built on those strings, styles and
 * date system. Celule exposes that sheet's cells until another sheet is chosen.
 */
#include "import/CititorXlsx.h"

#include "import/FoaieXlsx.h"
#include "import/StiluriXlsx.h"
#include "import/XmlParte.h"

#include <QDir>

namespace {

// A relationship's target taken from the folder of the part that holds it.
QString ParteDinTinta(const QString& sursa, const QString& tinta)
{
    // A target that starts with a slash is absolute within the package, so "/xl/styles.xml"
    // becomes "xl/styles.xml".
    if (tinta.startsWith(u'/'))
        return QDir::cleanPath(tinta.mid(1));
    // Any other target is relative to the source's folder. Source "xl/workbook.xml" with target
    // "../docProps/x.xml" cleans to "docProps/x.xml". An empty source (the package root) has no
    // slash, so its target stays as written.
    const qsizetype bara = sursa.lastIndexOf(u'/');
    return QDir::cleanPath(bara < 0 ? tinta : sursa.left(bara + 1) + tinta);
}

// "xl/workbook.xml" keeps its relationships in "xl/_rels/workbook.xml.rels".
QString ParteRelatii(const QString& sursa)
{
    // For a part at the package root there is no slash, so bara is -1 and "a.xml" maps to
    // "_rels/a.xml.rels".
    const qsizetype bara = sursa.lastIndexOf(u'/');
    return sursa.left(bara + 1) + QStringLiteral("_rels/") + sursa.mid(bara + 1) + QStringLiteral(".rels");
}

}

TCititorXlsx::TCititorXlsx(const QString& cale) : cale_(cale)
{
    // Another zip archive (an OpenDocument sheet, say) has no package relationships.
    const bool pachetOffice = TIntrareZip::Exista(cale_, QStringLiteral("_rels/.rels"));
    // The package relationships are read only when they exist. Among them, the target whose type
    // ends in "/officeDocument" is the workbook part.
    const QString registru = pachetOffice ? Tinta(Relatii(QString()), u"/officeDocument") : QString();
    if (registru.isEmpty())
        throw EroareCitire(cale_, QStringLiteral("nu este un registru Excel (.xls sau .xlsx)"));
    CitesteRegistrul(registru);
}

TCititorXlsx::~TCititorXlsx() = default;

void TCititorXlsx::AlegeFoaia(int index)
{
    if (index < 0 || index >= parti_.size())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are foaia cu numarul %1").arg(index + 1));
    // The previous sheet is released before the new one is read, so two sheets' cells are never
    // held together. If reading throws, Celule returns null.
    foaie_.reset();
    TXmlParte xml(cale_, parti_[index]);
    // The sheet is read against the shared strings, styles and date system that the constructor
    // loaded.
    foaie_ = std::make_unique<TFoaieXlsx>(xml, texteComune_, stiluri_, sistem1904_, progres_);
}

const TCeluleFoaie* TCititorXlsx::Celule() const
{
    return foaie_ ? &foaie_->Celule() : nullptr;
}

QHash<QString, TCititorXlsx::TRelatie> TCititorXlsx::Relatii(const QString& sursa) const
{
    // An empty source stands for the package itself, whose relationships sit in "_rels/.rels". Its
    // targets then resolve from the archive root.
    const QString parte = sursa.isEmpty() ? QStringLiteral("_rels/.rels") : ParteRelatii(sursa);
    TXmlParte xml(cale_, parte);
    QHash<QString, TRelatie> relatii;
    while (xml.Urmatorul()) {
        // External targets are not parts of the archive and are left out. A duplicate Id keeps the
        // later entry, since insert replaces it.
        if (xml.Nume() == u"Relationship" && xml.Atribut(u"TargetMode") != u"External")
            relatii.insert(xml.Atribut(u"Id").toString(),
                           {xml.Atribut(u"Type").toString(), ParteDinTinta(sursa, xml.Atribut(u"Target").toString())});
    }
    return relatii;
}

QString TCititorXlsx::Tinta(const QHash<QString, TRelatie>& relatii, QStringView tip)
{
    // QHash has no fixed order, so when several relationships share the type suffix, any one of
    // them may be returned.
    for (const TRelatie& relatie : relatii) {
        if (relatie.tip.endsWith(tip))
            return relatie.parte;
    }
    return {};
}

void TCititorXlsx::CitesteRegistrul(const QString& parte)
{
    const QHash<QString, TRelatie> relatii = Relatii(parte);
    TXmlParte xml(cale_, parte);
    while (xml.Urmatorul()) {
        if (xml.Nume() == u"workbookPr") {
            const QStringView sistem = xml.Atribut(u"date1904");
            // Both spellings of a true XML boolean count. A missing attribute gives an empty view
            // and leaves the 1900 system.
            sistem1904_ = sistem == u"1" || sistem == u"true";
        } else if (xml.Nume() == u"sheet") {
            const QString nume = xml.Atribut(u"name").toString();
            // A sheet names its part by relationship id, looked up among the workbook's own
            // relationships, not the package's.
            const auto relatie = relatii.constFind(xml.AtributRelatie(u"id").toString());
            if (relatie == relatii.cend())
                xml.Respinge(QStringLiteral("descrie foaia \"%1\" fara parte in arhiva").arg(nume));
            // Chart sheets and macro sheets are not worksheets.
            if (relatie->tip.endsWith(u"/worksheet")) {
                // nume_ and parti_ grow together, so name i in NumeFoi matches parti_[i] in
                // AlegeFoaia.
                nume_ << nume;
                parti_ << relatie->parte;
            }
        }
    }
    // A workbook holding only chart or macro sheets ends up here, before its strings and styles
    // are read.
    if (nume_.isEmpty())
        throw EroareCitire(cale_, QStringLiteral("registrul nu are nicio foaie de calcul"));
    const QString texte = Tinta(relatii, u"/sharedStrings");
    if (!texte.isEmpty())
        CitesteTexteComune(texte);
    const QString stiluri = Tinta(relatii, u"/styles");
    if (!stiluri.isEmpty()) {
        TXmlParte xmlStiluri(cale_, stiluri);
        stiluri_ = CitesteStiluriXlsx(xmlStiluri);
    }
}

void TCititorXlsx::CitesteTexteComune(const QString& parte)
{
    TXmlParte xml(cale_, parte);
    while (xml.Urmatorul()) {
        if (xml.Nume() != u"si")
            continue;
        // The count is checked before each add, so at most TexteComuneMaxime strings are kept.
        if (texteComune_.Numar() >= TexteComuneMaxime)
            xml.Respinge(QStringLiteral("are mai mult de %1 de texte").arg(TexteComuneMaxime));
        texteComune_.Adauga(CurataText(xml.TextBogat()));
    }
}
