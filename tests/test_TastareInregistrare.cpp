#include "editors/AdaugaElev.h"
#include "editors/AlegereScoala.h"
#include "editors/EditorGenericComplex.h"
#include "editors/OrdineFocus.h"
#include <iostream>
#include "support/BazaTest.h"
#include "support/CompletareDialog.h"
#include "support/MesajeTest.h"
#include "support/Tastatura.h"

#include <gtest/gtest.h>

using namespace BazaTest;

namespace {

class TastareTest : public ::testing::Test {
protected:
    TDosarTest dosar;
    std::unique_ptr<TDm> dm = dosar.Pornit();
    TMesajeTest mesaje;
};

QString Nume(QWidget* w)
{
    if (!w)
        return "(nimic)";
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* e = qobject_cast<TEditorGeneric*>(p))
            return e->CodCamp;
    }
    return w->metaObject()->className();
}

}

TEST_F(TastareTest, Debug)
{
    TAdaugaElev dialog(*dm);
    dialog.ElevNou();
    ASSERT_TRUE(Tastatura::Deschide(dialog));
    std::cout << OrdineFocus::Controale(&dialog).size() << " " << Nume(dialog.focusWidget()).toStdString() << " active " << (QApplication::activeWindow() == &dialog) << std::endl;
    for (QWidget* w : OrdineFocus::Controale(&dialog)) std::cout << "  " << Nume(w).toStdString() << " " << w->metaObject()->className() << std::endl;
    for (int i = 0; i < 16; ++i) {
        std::cout << Nume(QApplication::focusWidget()).toStdString() << std::endl;
        Tastatura::Apasa(Qt::Key_Tab);
    }
}
