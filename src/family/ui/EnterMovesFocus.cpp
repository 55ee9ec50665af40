#include "family/ui/EnterMovesFocus.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

EnterMovesFocus::EnterMovesFocus(QWidget *window)
    : QObject(window), m_window(window)
{
    for (QWidget *child : window->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child))
            child->installEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto *current = qobject_cast<QWidget *>(watched);
    QWidget *next = current ? current->nextInFocusChain() : nullptr;
    while (next && next != current && (!next->isEnabled() || !next->isVisibleTo(m_window) || next->focusPolicy() == Qt::NoFocus
                                       || !m_window->isAncestorOf(next)))
        next = next->nextInFocusChain();
    if (!next || next == current)
        return false;
    next->setFocus(Qt::TabFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(next))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(next); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    return true;
}
