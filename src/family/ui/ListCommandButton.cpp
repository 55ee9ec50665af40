/*
 * Makes one command button for a list window, owned by parent and found by the given object name.
 */
#include "family/ui/ListCommandButton.h"

#include <QPushButton>

QPushButton *listCommandButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(tip.isEmpty() ? caption : tip);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
