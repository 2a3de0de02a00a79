#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

// Runs `deschide`, which must open a modal dialog, and acts on that dialog with
// `raspunde` once it shows; returns what `deschide` returns. A dialog that never
// opens is a failure, and so is one that `raspunde` leaves open (it is closed so
// that the test goes on). The dialog waited for is the first modal one other
// than the one already active, so a dialog opened from another one is found too.
template <typename Deschide>
auto RaspundeLaDialog(Deschide deschide, std::function<void(QDialog*)> raspunde) -> decltype(deschide())
{
    const QPointer<QWidget> dejaActiv = QApplication::activeModalWidget();
    bool aparut = false;
    QTimer asteptare;
    asteptare.setInterval(0);
    QObject::connect(&asteptare, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == dejaActiv || !dialog->isVisible())
            return;
        asteptare.stop();
        aparut = true;
        raspunde(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open: " << dialog->windowTitle().toStdString();
            dialog->reject();
        }
    });
    asteptare.start();
    const auto verifica = [&] {
        asteptare.stop();
        EXPECT_TRUE(aparut) << "no modal dialog opened";
    };
    if constexpr (std::is_void_v<decltype(deschide())>) {
        deschide();
        verifica();
    } else {
        auto rezultat = deschide();
        verifica();
        return rezultat;
    }
}
