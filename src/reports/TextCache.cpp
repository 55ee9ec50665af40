/*
 * Keeps shaped texts and their advances, keyed by text, point size, weight and direction, so a
 * repeated label or figure is laid out only once until the cache is cleared. shape and advance
 * build a Key from the painter's current font and fill their hash on a miss. measure and advances
 * wrap them as TextFit::Measure callbacks, which hold the painter by reference and so must not
 * outlive it. pointMeasure measures without a device, and setFitted draws a TextFit result at its
 * scale.
 */
#include "reports/TextCache.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Enough for the distinct texts of a long run; past it the cache starts again rather than grow.
constexpr qsizetype MostShaped = 50000;

} // namespace

const TextCache::Shaped &TextCache::shape(QPainter &painter, const QString &text, Qt::LayoutDirection direction)
{
    const QFont &font = painter.font();
    const Key key{text, font.pointSizeF(), font.bold(), direction == Qt::RightToLeft};
    const auto found = m_shaped.constFind(key);
    if (found != m_shaped.constEnd())
        return *found;
    // Past MostShaped entries the whole hash is dropped, so every text is shaped again afresh.
    if (m_shaped.size() > MostShaped)
        m_shaped.clear();
    QTextLayout layout(text, font, painter.device());
    // AlignAbsolute keeps left meaning left for right-to-left text, so the runs start at x = 0
    // either way.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // A single line set a million units wide and not wrapped holds the whole text, so
    // naturalTextWidth is its full width.
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    Shaped result;
    result.width = line.naturalTextWidth();
    result.height = line.height();
    result.runs = layout.glyphRuns();
    return *m_shaped.insert(key, result);
}

TextFit::Measure TextCache::measure(QPainter &painter, Qt::LayoutDirection direction)
{
    return [this, &painter, direction](const QString &text) { return shape(painter, text, direction).width; };
}

double TextCache::advance(QPainter &painter, const QString &text)
{
    const QFont &font = painter.font();
    // Direction is not used for advances, so the key always records left-to-right.
    const Key key{text, font.pointSizeF(), font.bold(), false};
    const auto found = m_advances.constFind(key);
    if (found != m_advances.constEnd())
        return *found;
    if (m_advances.size() > MostShaped)
        m_advances.clear();
    return *m_advances.insert(key, QFontMetricsF(font, painter.device()).horizontalAdvance(text));
}

TextFit::Measure TextCache::advances(QPainter &painter)
{
    return [this, &painter](const QString &text) { return advance(painter, text); };
}

TextFit::Measure TextCache::pointMeasure(const QFont &font)
{
    // 2835 dots a metre is about 72 dots an inch, so one device unit is one point.
    static const QImage probe = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    QFont large(font);
    // A 10-point font is measured at 80 points without hinting and the widths are divided by 8.
    // The metrics are captured by copy, so the callback does not need the font afterwards.
    large.setPointSizeF(font.pointSizeF() * 8);
    large.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(large, &probe);
    return [metrics](const QString &text) { return metrics.horizontalAdvance(text) / 8; };
}

void TextCache::setFitted(QPainter &painter, const TextFit::Fitted &fitted, double width,
                          const std::function<void(const QString &line, qsizetype index)> &draw)
{
    // An empty fit draws nothing and leaves the font as it was.
    if (fitted.lines.isEmpty())
        return;
    const QFont font = painter.font();
    QFont fittedFont = font;
    fittedFont.setPointSizeF(font.pointSizeF() * fitted.scale);
    painter.setFont(fittedFont);
    for (qsizetype index = 0; index < fitted.lines.size(); ++index) {
        QString line = fitted.lines[index];
        // Only the last line is elided, from the left, so the text's end is kept. The width is
        // taken at the already scaled font.
        if (fitted.cut && index + 1 == fitted.lines.size())
            line = QFontMetricsF(painter.font(), painter.device()).elidedText(line, Qt::ElideLeft, width);
        draw(line, index);
    }
    painter.setFont(font);
}
