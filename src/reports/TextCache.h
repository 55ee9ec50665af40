#pragma once

#include "reports/TextFit.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QFont;
class QPainter;

// Texts shaped once for a whole printout: ten thousand payslips or rows repeat the same labels
// and many of the same figures, and shaping is most of the cost of drawing them. Both parts
// measure (and the form part draws) through one of these, in the painter's font on its device.
class TextCache
{
public:
    struct Shaped
    {
        QList<QGlyphRun> runs;   // laid out from x = 0 whatever the direction
        double width = 0;        // device units
        double height = 0;
    };

    const Shaped &shape(QPainter &painter, const QString &text, Qt::LayoutDirection direction = Qt::RightToLeft);
    double width(QPainter &painter, const QString &text, Qt::LayoutDirection direction = Qt::RightToLeft)
    {
        return shape(painter, text, direction).width;
    }
    // Widths of shaped texts in device units at the painter's font, for fitting texts that
    // are drawn from their shaped runs.
    TextFit::Measure measure(QPainter &painter, Qt::LayoutDirection direction = Qt::RightToLeft);

    // A text's advance as QPainter::drawText sets it, in device units at the painter's font;
    // it may differ from the shaped width by a hair, enough to break a title otherwise.
    double advance(QPainter &painter, const QString &text);
    TextFit::Measure advances(QPainter &painter);

    // Widths in points before there is a device: measured large on a 72-dots-an-inch image,
    // where hinting does not round them.
    static TextFit::Measure pointMeasure(const QFont &font);

    // Sets a fitted text line by line: the painter's font at the fitted size while
    // draw(line, index) places each, the last line cut at `width` (device units) when the fit
    // had to cut it, and the font given back at the end.
    static void setFitted(QPainter &painter, const TextFit::Fitted &fitted, double width,
                          const std::function<void(const QString &line, qsizetype index)> &draw);

private:
    // a text in one size, weight and direction; no string is built to look one up
    struct Key
    {
        QString text;
        double points = 0;
        bool bold = false;
        bool rightToLeft = false;
        bool operator==(const Key &other) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.points, key.bold, key.rightToLeft);
        }
    };
    QHash<Key, Shaped> m_shaped;
    QHash<Key, double> m_advances;
};
