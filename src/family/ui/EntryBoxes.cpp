/*
 * Makes the entry widgets of data-entry windows, each parented to the window that owns and deletes
 * it. text caps typed length at maxLength; choice gives an editable combo whose item list typing
 * never grows.
 */
#include "family/ui/EntryBoxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace EntryBoxes {

QLineEdit *text(QWidget *window, const QString &objectName, int maxLength)
{
    auto *edit = new QLineEdit(window);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox *choice(QWidget *window, const QString &objectName, const QStringList &items)
{
    auto *combo = new QComboBox(window);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    return combo;
}

} // namespace EntryBoxes
