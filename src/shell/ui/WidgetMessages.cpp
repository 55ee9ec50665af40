/*
 * Each call beeps, then runs a modal dialog on the stack over m_parent and returns once the dialog
 * closes.
 */
#include "shell/ui/WidgetMessages.h"

#include "shell/ui/MessageFrm.h"
#include "shell/ui/YesNoFrm.h"

#include <QApplication>

WidgetMessages::WidgetMessages(QWidget *parent)
    : m_parent(parent)
{
}

void WidgetMessages::showMessage(const QString &text)
{
    QApplication::beep();
    MessageFrm window(text, false, m_parent);
    window.exec();
}

void WidgetMessages::showTimedMessage(const QString &text)
{
    QApplication::beep();
    MessageFrm window(text, true, m_parent);
    window.exec();
}

bool WidgetMessages::askYesNo(const QString &text)
{
    return ask(text, YesNoFrm::Stakes::Ordinary);
}

bool WidgetMessages::askDestructive(const QString &text)
{
    // Both questions share ask and differ only in their stakes.
    return ask(text, YesNoFrm::Stakes::Destructive);
}

bool WidgetMessages::ask(const QString &text, YesNoFrm::Stakes stakes)
{
    QApplication::beep();
    YesNoFrm window(text, m_parent, stakes);
    window.exec();
    // The answer is read after exec returns, while the dialog still exists.
    return window.answer();
}
