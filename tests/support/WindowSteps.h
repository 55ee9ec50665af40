#pragma once

#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <functional>

// Small steps for driving a real window offscreen by its controls' object names.
namespace WindowSteps {

template <class T = QWidget>
T *control(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}

// A control that must be there: a missing one ends the test run with its name.
template <class T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Sets a box's text as if typed; false when there is no such box.
inline bool type(QWidget *window, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(window, box);
    if (edit)
        edit->setText(text);
    return edit != nullptr;
}

inline bool click(QWidget *window, const QString &button)
{
    auto *b = control<QAbstractButton>(window, button);
    if (b)
        b->click();
    return b != nullptr;
}

inline QString cell(QWidget *window, const QString &grid, int row, int column)
{
    auto *table = control<QTableWidget>(window, grid);
    if (!table || !table->item(row, column))
        return QStringLiteral("<none>");
    return table->item(row, column)->text();
}

// Presses one key per character, as a keyboard whose layout gives that character does
// (QTest::keyClicks knows ASCII only, and a Persian keyboard gives Persian digits).
inline void typeKeys(QWidget *target, const QString &characters)
{
    for (const QChar c : characters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Presses Alt with a letter of any script, as a shortcut the way a keyboard gives it
// (QTest::keyClick knows ASCII keys only).
inline bool pressAltLetter(QWidget *target, QChar letter)
{
    return qt_sendShortcutOverrideEvent(target, 0, letter.toUpper().unicode(), Qt::AltModifier, QString(letter));
}

// Fills boxes of the next modal window with that name and presses one of its buttons.
inline void inNext(const QString &window, const QList<QPair<QString, QString>> &boxes, const QString &button,
                   const std::function<void()> &before = {})
{
    ModalDriver::onNextModal(
        [boxes, button, before](QWidget *w) {
            for (const auto &box : boxes)
                type(w, box.first, box.second);
            if (before)
                before();
            click(w, button);
        },
        window);
}

// Runs a step that must not open a modal window; one that opens anyway is closed at once.
// True when none opened.
inline bool opensNoWindow(const std::function<void()> &step)
{
    bool opened = false;
    ModalDriver::onNextModal(
        [&opened](QWidget *w) {
            opened = true;
            w->close();
        },
        {}, 50);
    step();
    QTest::qWait(120); // lets the watch run out when nothing opened
    ModalDriver::resetFailure();
    return !opened;
}

} // namespace WindowSteps
