/*
 * A line edit for amounts that keeps its digits left to right and turns either decimal key into
 * three zeros at the cursor.
 */
#include "loans/ui/AmountBox.h"

#include "common/NumericKeyValidator.h"

#include <QKeyEvent>

AmountBox::AmountBox(const QString &objectName, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
    setValidator(new NumericKeyValidator(this));
    // digits read left to right inside the right-to-left window
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignRight);
}

void AmountBox::keyPressEvent(QKeyEvent *event)
{
    if (event->text() == QStringLiteral(".") || event->text() == QStringLiteral("٫")) {
        // The key itself is consumed here, so no decimal mark is ever typed into the box.
        insert(QStringLiteral("000"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}
