#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Acts on the modal dialog that the next action opens, once it is showing. A
// dialog that the action leaves open is a failure, and is closed so that the
// test goes on.
inline void CandSeDeschide(std::function<void(QDialog*)> actiune)
{
    QTimer::singleShot(0, [actiune] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog opened";
        actiune(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open: " << dialog->windowTitle().toStdString();
            dialog->reject();
        }
    });
}
