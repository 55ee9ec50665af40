/*
 * A scroll area that sizes itself to its body, up to the screen's available room less a reserved
 * margin. The window opens as large as its body needs and scrolls only beyond that.
 */
#include "family/ui/ScrollBody.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

ScrollBody::ScrollBody(QWidget *body, QWidget *parent, QSize reserved)
    : QScrollArea(parent), m_reserved(reserved)
{
    setObjectName(QStringLiteral("ScrollBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(body);
}

QSize ScrollBody::sizeHint() const
{
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // When no screen is known, a fixed room is assumed.
    const QSize room = shown ? shown->availableGeometry().size() - m_reserved : QSize(1306, 578);
    QSize wanted;
    if (const QWidget *body = widget())
        wanted = body->sizeHint().expandedTo(body->minimumSizeHint()).expandedTo(body->minimumSize());
    wanted += QSize(2 * frameWidth(), 2 * frameWidth());
    // where one direction scrolls, its bar takes room from the other
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: a body 900 high where the screen leaves 700 gets a vertical bar, so it asks for the
    // bar's width more before being bounded.
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    return wanted.boundedTo(room);
}

QSize ScrollBody::minimumSizeHint() const
{
    return sizeHint();
}
