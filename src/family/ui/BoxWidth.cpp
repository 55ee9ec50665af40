#include "family/ui/BoxWidth.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Short codes still get a box a clerk can click into.
constexpr int FewestCharacters = 4;

}

namespace BoxWidth {

int forLength(const QLineEdit *box, int characters)
{
    const QFontMetrics metrics(box->font());
    // Persian text and digits both run close to the font's average width.
    const int text = metrics.averageCharWidth() * qMax(characters, FewestCharacters);
    QStyleOptionFrame option;
    option.initFrom(box);
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, metrics.height()), box).width();
}

void fitToLength(QLineEdit *box, int characters)
{
    box->setMinimumWidth(forLength(box, characters));
}

} // namespace BoxWidth
