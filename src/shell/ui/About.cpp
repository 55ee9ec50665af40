/*
 * Draws the About window on the shared background, with a large title above and the version lines
 * below; any click or key accepts it.
 */
#include "shell/ui/About.h"

#include "common/ProgramVersion.h"
#include "shell/ui/Artwork.h"

#include <QPainter>

About::About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("About"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("درباره"));
    setFixedSize(460, 260);
}

void About::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Artwork::mainBackground(size()));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    // The title is 2.4 times the application font, so 10 pt becomes 24 pt.
    font.setPointSizeF(font.pointSizeF() * 2.4);
    painter.setFont(font);
    // On the 260-pixel-high window the title sits in the band from 30 to 140 pixels, and the
    // version lines sit between 120 and 240.
    painter.drawText(rect().adjusted(0, 30, 0, -120), Qt::AlignCenter, QStringLiteral("دلويرا"));
    // Dividing by 2.2 brings the version lines back near the base size: 24 pt becomes about 10.9
    // pt.
    font.setPointSizeF(font.pointSizeF() / 2.2);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(rect().adjusted(20, 120, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                     versionText());
}

QString About::versionText()
{
    return QStringLiteral("سيستم حقوق و دستمزد و كارگزيني\nنسخه %1").arg(QLatin1String(ProgramVersion::Text));
}

void About::mousePressEvent(QMouseEvent *)
{
    accept();
}

void About::keyPressEvent(QKeyEvent *)
{
    accept();
}
