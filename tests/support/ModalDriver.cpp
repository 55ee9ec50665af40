#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
bool g_failed = false;
}

void ModalDriver::onNextModal(const std::function<void(QWidget *)> &action, const QString &objectName, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, before, action, objectName, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool isNew = modal && modal != before.data();
        if (isNew && (objectName.isEmpty() || modal->objectName() == objectName)) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            QPointer<QWidget> driven = modal;
            action(modal);
            // a check that failed inside the action left the window open: close it, so the
            // test fails at once instead of waiting on the window until the run times out
            if (QTest::currentTestFailed() && driven && driven->isVisible()) {
                g_failed = true;
                if (auto *dialog = qobject_cast<QDialog *>(driven.data()))
                    dialog->reject();
                else
                    driven->close();
            }
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            g_failed = true;
            // a window that opened under another name would block the test for ever: close it
            if (isNew) {
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

bool ModalDriver::failed() { return g_failed; }
void ModalDriver::resetFailure() { g_failed = false; }
