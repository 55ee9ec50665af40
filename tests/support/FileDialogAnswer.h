#pragma once

#include "support/ModalDriver.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QtTest>

// Answers the next file dialog (Qt's own, as offscreen gives) with path, as a clerk who types
// it and presses the accept button. When texts is given, it receives what the dialog showed:
// its labels by object name and its accept button as "accept".
inline void answerNextFileDialog(const QString &path, QMap<QString, QString> *texts = nullptr)
{
    ModalDriver::onNextModal([path, texts](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY2(dialog, qPrintable(window->metaObject()->className()));
        if (texts) {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (!label->objectName().isEmpty())
                    texts->insert(label->objectName(), label->text());
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                for (QAbstractButton *button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                        texts->insert(QStringLiteral("accept"), button->text());
        }
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();   // QFileDialog keeps its own accept() protected
    });
}
