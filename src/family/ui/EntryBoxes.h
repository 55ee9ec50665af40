#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

// The boxes of data-entry windows, made one way.
namespace EntryBoxes {

QLineEdit *text(QWidget *window, const QString &objectName, int maxLength);
// An editable combo over its list, in the order given; typed text is never added to the list.
QComboBox *choice(QWidget *window, const QString &objectName, const QStringList &items);

} // namespace EntryBoxes
