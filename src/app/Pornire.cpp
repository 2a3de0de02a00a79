/*
 * Shows the language warning when needed, then the splash, and checks after each modal window
 * whether a stop was asked for.
 */
#include "app/Pornire.h"

#include "app/ErrCodePage.h"
#include "app/OprireLaSemnal.h"
#include "app/SplashForm.h"

bool ShowSplash(const QString& text, int pasi)
{
    if (!TErrCodePage::CodificareRomana()) {
        TErrCodePage avertizare;
        avertizare.exec();
        // A stop asked for during the warning skips the splash.
        if (TOprireLaSemnal::Ceruta())
            return false;
    }
    TSplashForm splash(text, pasi);
    splash.exec();
    return !TOprireLaSemnal::Ceruta();
}
