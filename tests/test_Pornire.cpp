#include "app/SplashForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

TEST(Pornire, TheSplashShowsTheVersionAndClosesAfterItsTicks)
{
    TSplashForm splash(QStringLiteral("Comun"), 2);
    EXPECT_EQ(splash.size(), QSize(480, 248));
    EXPECT_TRUE(splash.Eticheta->text().startsWith(QStringLiteral("Comun - ")));
    EXPECT_EQ(splash.Eticheta->text().count(QLatin1Char('.')), 3);
    EXPECT_EQ(splash.Eticheta->geometry().right(), 480 - 6 - 1);
    QElapsedTimer ceas;
    ceas.start();
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_LT(ceas.elapsed(), 5000);
}
