/*
 * Checks the caption and page-name helpers. DesparteEticheta splits a profile caption into a
 * [group], a title and a {note}; CheieLitere makes a form's matching key; and TitluPagina breaks a
 * page caption into lines.
 */
#include "editors/EticheteEditor.h"
#include "support/ImprimareQt.h"

#include <gtest/gtest.h>

TEST(EticheteEditor, DesparteEtichetaSplitsGroupCaptionAndNote)
{
    const struct {
        const char* eticheta;
        const char* grup;
        const char* titlu;
        const char* nota;
    } cazuri[] = {
        {"[Candidat]Nume {cotor}", "Candidat", "Nume ", "cotor"},
        {"[Candidat]CNP(certificat}", "Candidat", "CNP(certificat}", ""},
        {"[Scoala] Sesiunea {cotor} rest", "Scoala", " Sesiunea ", "cotor"},
        {"Fara grup", "", "Fara grup", ""},
        {"{nota}[grup]text", "", "", "nota"},
        {"a[b]c[d]e", "bd", "ace", ""},
        {"", "", "", ""},
    };
    for (const auto& caz : cazuri) {
        const TEticheta e = DesparteEticheta(QString::fromUtf8(caz.eticheta));
        EXPECT_EQ(e.grup, QString::fromUtf8(caz.grup)) << caz.eticheta;
        EXPECT_EQ(e.titlu, QString::fromUtf8(caz.titlu)) << caz.eticheta;
        EXPECT_EQ(e.nota, QString::fromUtf8(caz.nota)) << caz.eticheta;
    }
}

TEST(EticheteEditor, PageKeysAndCaptions)
{
    // Only letters survive, in lower case, so digits, spaces, punctuation and line breaks never
    // make two forms differ.
    EXPECT_EQ(CheieLitere(" Formular De Proba 2\r\n!"), "formulardeproba");
    EXPECT_EQ(CheieLitere("Merovat"), CheieLitere(" MEROVAT-1"));
    EXPECT_EQ(TitluPagina(" Formular De Proba"), " Formular De\r\nProba");
    EXPECT_EQ(TitluPagina(" Merovat"), " Merovat");
    // Breaks come at spaces: "abcdefghijk l m" is split at every space, while "abcdefghij k" and "
    // Merovat" stay on one line.
    EXPECT_EQ(TitluPagina("abcdefghijk l m"), "abcdefghijk\r\nl\r\nm");
    EXPECT_EQ(TitluPagina("abcdefghij k"), "abcdefghij k");
}
