#include "family/ui/EnterMovesFocus.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// The widget that really takes the focus: an editable combo's own line edit hands it to the combo.
QWidget *focusTaker(QWidget *widget)
{
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// Focuses a box with its whole text selected, so that typing replaces it.
void focusSelected(QWidget *box, Qt::FocusReason reason)
{
    box->setFocus(reason);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

bool takesTyping(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return !edit->isReadOnly();
    auto *combo = qobject_cast<QComboBox *>(widget);
    return combo && combo->isEditable();
}

} // namespace

void EnterMovesFocus::startAtFirstBox(QWidget *window)
{
    for (QWidget *next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
        if (next->isEnabled() && next->focusPolicy() != Qt::NoFocus && window->isAncestorOf(next) && !next->focusProxy()
            && takesTyping(next)) {
            focusSelected(next, Qt::OtherFocusReason);
            return;
        }
    }
}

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
    QWidget *current = focusTaker(qobject_cast<QWidget *>(watched));
    if (!current)
        return false;
    // The combo's line edit follows the combo in the focus chain, yet focusing it focuses the
    // combo again: skip every widget inside the current one, or Enter would stay where it is.
    QWidget *next = current->nextInFocusChain();
    while (next && next != current
           && (!next->isEnabled() || !next->isVisibleTo(m_window) || next->focusPolicy() == Qt::NoFocus
               || !m_window->isAncestorOf(next) || current->isAncestorOf(next) || focusTaker(next) == current))
        next = next->nextInFocusChain();
    if (!next || next == current)
        return false;
    focusSelected(focusTaker(next), Qt::TabFocusReason);
    return true;
}
