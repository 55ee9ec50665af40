#include "shell/ui/RightToLeftStyle.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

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
