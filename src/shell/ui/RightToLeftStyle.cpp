#include "shell/ui/RightToLeftStyle.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>

int RightToLeftStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void RightToLeftStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    auto *box = qobject_cast<QLineEdit *>(widget);
    if (!box || box->layoutDirection() != Qt::RightToLeft || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
        return;
    // Only the default (leading) alignment: a box aligned on purpose keeps its choice.
    const Qt::Alignment alignment = box->alignment();
    if ((alignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute)) == Qt::AlignLeading)
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | (alignment & Qt::AlignVertical_Mask));
}

void RightToLeftStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == CE_ComboBoxLabel && option->direction == Qt::LeftToRight) {
        // a box set left to right (a path) reads so: the painter otherwise keeps the program's direction
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button || !(option->state & State_Enabled))
        return;
    const bool focused = option->state & State_HasFocus;
    const bool isDefault = button->features & QStyleOptionButton::DefaultButton;
    if (!focused && !isDefault)
        return;
    // the focused button a frame two pixels wide, the one Enter presses a frame of one
    const int width = focused ? 2 : 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 0));
    painter->setBrush(Qt::NoBrush);
    for (int ring = 0; ring < width; ++ring)
        painter->drawRect(option->rect.adjusted(2 + ring, 2 + ring, -3 - ring, -3 - ring));
    painter->restore();
}
