#pragma once

#include "app/Messages.h"
#include "shell/ui/YesNoFrm.h"

class QWidget;

// The program's way of speaking to the clerk: a beep, then MessageFrm or YesNoFrm, modal.
class WidgetMessages : public Messages
{
public:
    explicit WidgetMessages(QWidget *parent = nullptr);

    void setParent(QWidget *parent) { m_parent = parent; }
    void showMessage(const QString &text) override;
    void showTimedMessage(const QString &text) override;
    bool askYesNo(const QString &text) override;
    bool askDestructive(const QString &text) override;

private:
    bool ask(const QString &text, YesNoFrm::Stakes stakes);

    QWidget *m_parent;
};
