#include "shell/ui/WidgetMessages.h"

#include "app/WorkingState.h"
#include "shell/ui/MessageFrm.h"
#include "shell/ui/YesNoFrm.h"

#include <QApplication>

WidgetMessages::WidgetMessages(WorkingState &state, QWidget *parent)
    : m_state(state), m_parent(parent)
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
    QApplication::beep();
    YesNoFrm window(text, m_parent);
    window.exec();
    m_state.YesNoAnswer = window.answer();
    return m_state.YesNoAnswer;
}
