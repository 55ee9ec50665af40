/*
 * Draws the program's artwork in code rather than loading files. Buttons are rounded, captioned
 * gradients in a normal and a highlighted look, chosen by picture name. The main background is a
 * vertical gradient with a tiled star pattern.
 */
#include "shell/ui/Artwork.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

struct ButtonLook
{
    const char *caption;
    QColor base;
    bool highlighted;
};

// Each button has two names with the same caption and colour, which differ only in highlighted.
QHash<QString, ButtonLook> looks()
{
    const QColor blue(0x2e, 0x5c, 0x8a), green(0x2e, 0x7d, 0x5b), amber(0xb0, 0x6a, 0x1e), purple(0x6a, 0x3d, 0x8f),
        teal(0x1f, 0x75, 0x80), red(0x9c, 0x2f, 0x2f);
    return {
        {QStringLiteral("EMLISTIMG1"), {"كارمندان", blue, false}},       {QStringLiteral("EMLISTIMG2"), {"كارمندان", blue, true}},
        {QStringLiteral("REFIMG1"), {"ليست مرجع", green, false}},        {QStringLiteral("REFIMG2"), {"ليست مرجع", green, true}},
        {QStringLiteral("CLLIMG1"), {"تصحيح ليست", amber, false}},       {QStringLiteral("CLLIMG2"), {"تصحيح ليست", amber, true}},
        {QStringLiteral("PRIMG1"), {"گزارشات", purple, false}},          {QStringLiteral("PRIMG2"), {"گزارشات", purple, true}},
        {QStringLiteral("FishIMG1"), {"فيش حقوقي", teal, false}},       {QStringLiteral("FishIMG2"), {"فيش حقوقي", teal, true}},
        {QStringLiteral("Exit1IMG"), {"خروج", red, false}},              {QStringLiteral("Exit2IMG"), {"خروج", red, true}},
    };
}

// The spacing is also the side of the star tile.
constexpr int StarSpacing = 60;

// One star in the middle of a clear square as wide as the spacing: two squares of 24, the
// second turned by 45 degrees.
QPixmap starTile()
{
    QPixmap tile(StarSpacing, StarSpacing);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1.2));
    // Centred at (30,30), each 24-pixel square spans 18..42. The turned copy reaches about 17
    // pixels from the centre, so it stays inside the tile.
    painter.translate(StarSpacing / 2, StarSpacing / 2);
    painter.drawRect(QRectF(-12, -12, 24, 24));
    painter.rotate(45);
    painter.drawRect(QRectF(-12, -12, 24, 24));
    return tile;
}

} // namespace

QPixmap picture(const QString &name, const QSize &size)
{
    // The look table is built once and reused on every call.
    static const QHash<QString, ButtonLook> all = looks();
    // An unknown name gives a grey button with no caption rather than an error.
    const ButtonLook look = all.value(name, ButtonLook{"", QColor(Qt::gray), false});
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel inset leaves room for the outline, whose pen is up to 3 pixels wide and
    // straddles the path.
    const QRectF box = QRectF(pixmap.rect()).adjusted(3, 3, -3, -3);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    // A highlighted button runs from lighter(150) to its base colour, and a normal one from
    // lighter(115) to darker(130), so the highlighted one is brighter throughout.
    const QColor top = look.highlighted ? look.base.lighter(150) : look.base.lighter(115);
    fill.setColorAt(0, top);
    fill.setColorAt(1, look.highlighted ? look.base : look.base.darker(130));
    QPainterPath path;
    path.addRoundedRect(box, 14, 14);
    painter.fillPath(path, fill);
    painter.setPen(QPen(look.highlighted ? QColor(255, 230, 140) : look.base.darker(160), look.highlighted ? 3 : 1.5));
    painter.drawPath(path);
    QFont font = painter.font();
    font.setBold(true);
    // The caption size follows the height: a 70-pixel button gets 10-point text.
    font.setPointSizeF(size.height() / 7.0);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(look.caption));
    return pixmap;
}

QPixmap mainBackground(const QSize &size)
{
    QPixmap pixmap(size);
    // The pixmap is not cleared first, because fillRect covers all of it.
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x12, 0x2b, 0x45));
    sky.setColorAt(1, QColor(0x3a, 0x6f, 0x9e));
    painter.fillRect(pixmap.rect(), sky);
    // a quiet pattern of eight-pointed stars, one every 60 pixels, every other row shifted by
    // half: one star is drawn on a tile of its own and the tile laid along each row, since
    // drawing every star took longer than the rest of the window
    const QPixmap star = starTile();
    // Rows go on while a row's star centre, 60·row+30, lies above the bottom edge. For a height of
    // 260, rows 0 to 3 are drawn (centres 30, 90, 150, 210); row 4's centre, 270, is past the
    // edge.
    for (int row = 0; StarSpacing * row + StarSpacing / 2 < size.height(); ++row) {
        // Odd rows start 30 pixels to the right.
        const int left = (row % 2) * StarSpacing / 2;
        // This is a rounded-up division that counts the centres left of the right edge. For a
        // width of 460, row 0 gets 489/60 = 8 stars (centres 30..450) and row 1 gets 459/60 = 7
        // stars (centres 60..420).
        const int stars = (size.width() - left - StarSpacing / 2 + StarSpacing - 1) / StarSpacing; // centres inside
        // drawTiledPixmap repeats the tile across stars·60 pixels, so the row is drawn with one
        // call.
        if (stars > 0)
            painter.drawTiledPixmap(QRect(left, StarSpacing * row, stars * StarSpacing, StarSpacing), star);
    }
    return pixmap;
}

} // namespace Artwork
