#include "app/SplashForm.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

// The splash closes by itself with OK when its counter of 100 ms ticks passes
// its count: after 51 ticks (about five seconds) by default. The ticks are
// counted, not timed: the test runs them without the 100 ms wait.
TEST(Pornire, TheSplashShowsTheVersionAndClosesAfterItsTicks)
{
    const struct {
        int pasi;  // 0: the default
        int ticuri;
    } cazuri[] = {{0, 51}, {2, 3}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.pasi);
        auto splash = caz.pasi ? std::make_unique<TSplashForm>(QStringLiteral("Comun"), caz.pasi)
                               : std::make_unique<TSplashForm>(QStringLiteral("Comun"));
        EXPECT_EQ(splash->size(), QSize(480, 248));
        EXPECT_TRUE(splash->Eticheta->text().startsWith(QStringLiteral("Comun - ")));
        EXPECT_EQ(splash->Eticheta->text().count(QLatin1Char('.')), 3);
        EXPECT_EQ(splash->Eticheta->geometry().right(), 480 - 6 - 1);

        const QList<QTimer*> ceasuri = splash->findChildren<QTimer*>();
        ASSERT_EQ(ceasuri.size(), 1);
        EXPECT_EQ(ceasuri[0]->interval(), 100);
        ceasuri[0]->setInterval(0);
        int ticuri = 0;
        QObject::connect(ceasuri[0], &QTimer::timeout, splash.get(), [&] {
            // a splash that does not close by itself is stopped, and fails below
            if (++ticuri > caz.ticuri + 10)
                splash->reject();
        });
        EXPECT_EQ(splash->exec(), QDialog::Accepted);
        EXPECT_EQ(ticuri, caz.ticuri);
    }
}
