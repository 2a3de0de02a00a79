#include "app/Pornire.h"

#include "app/ErrCodePage.h"
#include "app/SplashForm.h"

void ShowSplash(const QString& text, int pasi)
{
    if (!TErrCodePage::CodificareRomana()) {
        TErrCodePage avertizare;
        avertizare.exec();
    }
    TSplashForm splash(text, pasi);
    splash.exec();
}
