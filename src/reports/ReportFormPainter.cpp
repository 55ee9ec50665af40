/*
 * Paints form-shaped reports, where each entry of ReportForm::bands is one filled-in copy of the
 * form, stacked as many to a page as fit. paint works out bands per page and the page count. It
 * hands identity layout to PageFrame as the preparation step and paintBand as each page's body.
 * paintBand draws the outer frame, the counterfoil strip, the background and pictures, the heading
 * and title, the identity line, the boxed lines through paintLine, and the slogan. Frame carries
 * the scale from points to device units, the run's TextCache and the identity widths that every
 * band reuses. Most text is only collected in Frame::gathered and appears when drawGathered runs
 * at the end of each band.
 */
#include "reports/ReportFormPainter.h"

#include "reports/PageFrame.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFont.h"
#include "reports/TextCache.h"
#include "reports/TextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Sizes in points.
constexpr double Pad = 3;
// Height of one text line in points; also the largest pitch when a text is fitted over several
// lines.
constexpr double TextLine = 11;
// Heights of the heading or title line, the identity line and the slogan strip.
constexpr double HeadingHeight = 16;
constexpr double IdentityHeight = 15;
constexpr double SloganHeight = 14;
constexpr double StripGap = 6;
constexpr double BandGap = 1;   // between neighbouring bands, where the paper is cut
constexpr double IdentityFont = 7.5;
constexpr int MostGrownLines = 3;   // a growing line's value may take this many text lines

// Twips are twentieths of a point: 600 twips is 30 points, a 3750-twip band 187.5.
double points(int twips)
{
    return twips / 20.0;
}

// The designer's labels put the colon first (":نام") and read left to right; any other text
// reads right to left.
Qt::LayoutDirection labelDirection(const QString &label)
{
    // Only the first character is tested. An empty label, or any label without a leading colon, is
    // set right to left.
    return label.startsWith(QLatin1Char(':')) ? Qt::LeftToRight : Qt::RightToLeft;
}

// Unless grown, an Inline-only line is one text line plus padding (11 + 6 = 17 points). A Stacked
// box raises it to 28 for label and value, and a Paragraph box to heightLines lines, at least one
// (3 lines: 33 + 6 = 39). The tallest box decides.
double lineHeight(const ReportForm::Line &line)
{
    double height = TextLine + 2 * Pad;
    for (const ReportForm::Box &box : line.boxes) {
        if (box.style == ReportForm::BoxStyle::Stacked)
            height = std::max(height, 2 * TextLine + 2 * Pad);
        if (box.style == ReportForm::BoxStyle::Paragraph)
            height = std::max(height, std::max(line.heightLines, 1) * TextLine + 2 * Pad);
    }
    return height;
}

} // namespace

// The identity line's layout and the text helpers, over the run's text cache.
struct ReportFormPainter::Frame : PointScale
{
    // The identity line, laid out once for the whole run: the period's width, each field's
    // width (points) and the share of the font's size they are set in.
    double periodWidth = 0;
    // One width in points per identity pair, in the order of ReportForm::identity. paintBand
    // indexes it by field, so layOutIdentity must have run first.
    std::vector<double> identity;
    // 1 unless the fields overflow the line; otherwise below 1, but never under
    // TextFit::MinimumScale.
    double identityScale = 1;
    // Set by paint before any drawing; every shaping and measuring goes through it.
    TextCache *cache = nullptr;

    const TextCache::Shaped &shape(QPainter &painter, const QString &text, Qt::LayoutDirection direction) const
    {
        return cache->shape(painter, text, direction);
    }

    // Draws one text in a rectangle given in points. Too wide a text is broken between words
    // over the lines the rectangle holds, then set smaller; it is cut, and the cut reported,
    // only when even that fails.
    void text(QPainter &painter, const QRectF &points, const QString &text, Qt::Alignment alignment,
              Qt::LayoutDirection direction, bool wrap = false) const
    {
        // An empty text draws nothing and gathers no glyphs.
        if (text.isEmpty())
            return;
        // Wrapped text goes straight to QPainter, so it is drawn at once rather than gathered, and
        // it is not shrunk when it overflows.
        if (wrap) {
            QTextOption option(alignment | Qt::AlignAbsolute);
            option.setTextDirection(direction);
            option.setWrapMode(QTextOption::WordWrap);
            painter.drawText(device(points), text, option);
            return;
        }
        const TextCache::Shaped &laid = shape(painter, text, direction);
        // The comparison is in device units: the shaped width already is, and the width in points
        // is multiplied by unit.
        if (laid.width <= points.width() * unit) {
            place(painter, points, laid, alignment);
            return;
        }
        // Text lines the rectangle's height holds, at least 1. For example, 15 points hold 1 and
        // 28 points hold 2. The 0.01 keeps an exact multiple such as 22 points from dropping a
        // line through rounding.
        const int room = std::max(1, int(points.height() / TextLine + 0.01));
        const TextFit::Fitted fitted = TextFit::fit(text, points.width() * unit, room, cache->measure(painter, direction));
        // Pitch stays at TextLine unless the fitted lines need less. For example, 2 lines in a
        // 28-point box keep 11 points each.
        const double pitch = std::min(TextLine, points.height() / double(fitted.lines.size()));
        double top = points.top();
        if (alignment & Qt::AlignVCenter)
            top += (points.height() - pitch * double(fitted.lines.size())) / 2;
        // Each fitted line is shaped again on its own and placed in its slot of height pitch, with
        // the same alignment.
        TextCache::setFitted(painter, fitted, points.width() * unit, [&](const QString &line, qsizetype index) {
            place(painter, QRectF(points.x(), top + pitch * double(index), points.width(), pitch),
                  shape(painter, line, direction), alignment);
        });
    }

    // The lines a text needs in a width (points) at the painter's font, at most `most`.
    int linesFor(QPainter &painter, const QString &text, double width, int most) const
    {
        const TextFit::Measure measure = cache->measure(painter);
        // Tries 1, 2, … most − 1 lines and returns the first whose widest broken line fits the
        // width. most itself is returned without a test, so a longer value is capped there (3 for
        // growing lines).
        for (int lines = 1; lines < most; ++lines)
            if (TextFit::broken(text, lines, measure, nullptr) <= width * unit)
                return lines;
        return most;
    }

    // Only works out the origin; the glyphs are gathered, not drawn, so nothing appears until
    // drawGathered.
    void place(QPainter &, const QRectF &points, const TextCache::Shaped &laid, Qt::Alignment alignment) const
    {
        const QRectF rect = device(points);
        double x = rect.left();
        // Right alignment wins over centring; anything else, AlignLeft included, starts at the
        // left edge.
        if (alignment & Qt::AlignRight)
            x = rect.right() - laid.width;
        else if (alignment & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - laid.width) / 2;
        // Any alignment other than AlignTop centres the text vertically.
        double y = rect.top() + (rect.height() - laid.height) / 2;
        if (alignment & Qt::AlignTop)
            y = rect.top();
        for (const QGlyphRun &run : laid.runs)
            gather(run, QPointF(x, y));
    }

    // The glyphs of a band in one run a font: drawn text by text, the PDF repeated the font,
    // colour and text state for each of the band's hundred or so texts.
    struct Gathered
    {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // mutable so the const drawing methods can collect into it. It fills over one band and is
    // emptied by drawGathered.
    mutable std::vector<Gathered> gathered;

    void gather(const QGlyphRun &run, const QPointF &origin) const
    {
        const QRawFont font = run.rawFont();
        // Runs with the same raw font and flags join one batch. A new pair opens a batch at the
        // end, so batches keep the order of first use.
        auto into = std::find_if(gathered.begin(), gathered.end(), [&](const Gathered &batch) {
            return batch.flags == run.flags() && batch.font == font;
        });
        if (into == gathered.end())
            into = gathered.insert(gathered.end(), Gathered{font, run.flags(), {}, {}});
        // Positions become absolute by adding the origin, so texts from all over the band can
        // share one run drawn at (0, 0).
        into->glyphs += run.glyphIndexes();
        for (const QPointF &position : run.positions())
            into->positions << position + origin;
    }

    void drawGathered(QPainter &painter) const
    {
        for (Gathered &batch : gathered) {
            QGlyphRun run;
            run.setRawFont(batch.font);
            run.setFlags(batch.flags);
            run.setGlyphIndexes(batch.glyphs);
            run.setPositions(batch.positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        // Cleared so that the next band starts with no batches.
        gathered.clear();
    }

    double advance(QPainter &painter, const QString &text) const
    {
        // Width in points, always shaped right to left, whatever the text's own direction.
        return shape(painter, text, Qt::RightToLeft).width / unit;
    }
};

// Requires document.form to hold a form, since it is dereferenced here.
ReportFormPainter::ReportFormPainter(const ReportDocument &document)
    : m_document(document)
    , m_form(*document.form)
{
}

// Bands per page with BandGap between neighbours: n bands need n·band + (n − 1)·gap, so n =
// floor((content + gap) / (band + gap)). For example, a 187.5-point band on 555 points of content
// gives floor(556 / 188.5) = 2. The result is at least 1, even when a band is taller than the
// page.
int ReportFormPainter::bandsPerPage(const ReportForm &form, double contentHeight)
{
    const double band = points(form.bandHeightTwips);
    // A zero or negative band height gives one band per page instead of dividing by it.
    if (band <= 0)
        return 1;
    return std::max(1, int(std::floor((contentHeight + BandGap) / (band + BandGap))));
}

int ReportFormPainter::paint(QPagedPaintDevice &device, TextCache &cache, const PageSpan &span) const
{
    // The printable area in points; only its height is used here.
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Point);
    Frame frame;
    frame.unit = PageFrame::scaleOf(device).unit;
    frame.cache = &cache;
    const double contentHeight = paintRect.height();
    const int perPage = bandsPerPage(m_form, contentHeight);
    // A band taller than the page is cut to the page's height, the one-per-page case above.
    const double band = std::min(points(m_form.bandHeightTwips), contentHeight);
    const int bandCount = int(m_form.bands.size());
    // Ceiling of bands over bands per page: 7 bands at 2 a page make 4 pages. A form with no bands
    // still gets one page, with nothing drawn on it.
    const int pages = std::max(1, (bandCount + perPage - 1) / perPage);
    // Identity layout uses the whole device width in points and fills frame, which every band's
    // painting then reads.
    const auto prepare = [&](QPainter &painter) { layOutIdentity(painter, frame, device.width() / frame.unit); };
    return PageFrame::paint(device, pages, span, prepare, [&](QPainter &painter, int number) {
        for (int slot = 0; slot < perPage; ++slot) {
            // Page numbers start at 1, so page 2 at 2 per page holds bands 2 and 3. The last page
            // stops at bandCount.
            const int index = (number - 1) * perPage + slot;
            if (index >= bandCount)
                break;
            // Slot k starts k·(band + BandGap) points down the page.
            paintBand(painter, frame, m_form.bands[size_t(index)], slot * (band + BandGap));
        }
    });
}

// Each field of the identity line is as wide as its label and its widest value need, so that
// an account number or a long name prints whole; what is left over goes by the fields'
// shares. When the line cannot hold them all, the whole line is set smaller.
void ReportFormPainter::layOutIdentity(QPainter &painter, Frame &frame, double width) const
{
    painter.setFont(ReportFont::font(8.5, true));
    // The period is measured in the 8.5-point bold font it is printed in, plus 6 points of space.
    // An empty period takes no space.
    frame.periodWidth = m_form.period.isEmpty() ? 0 : frame.advance(painter, m_form.period) + 6;
    const double strip = points(m_form.counterfoilTwips);
    // Room for the fields: the width less the counterfoil strip and its gap, less padding on both
    // sides, and then less the period.
    const double inner = width - (strip > 0 ? strip + StripGap : 0) - 2 * Pad;
    const double room = inner - frame.periodWidth;
    std::vector<double> needs;
    double needed = 0;
    int shares = 0;
    for (const ReportForm::Pair &pair : m_form.identity) {
        // The label is measured bold and the values plain at IdentityFont, as paintBand sets them
        // at scale 1. Each need is label + 9 points, plus the widest value + 2.
        painter.setFont(ReportFont::font(IdentityFont, true));
        double need = frame.advance(painter, pair.label) + 2 + 7;
        painter.setFont(ReportFont::font(IdentityFont));
        // the longest values by letters are measured: a few, so that ten thousand payslips
        // are not all shaped twice
        std::vector<const QString *> longest;
        // Only bands long enough to hold the pair's index count, so a pair with value -1 needs
        // just its label's room.
        for (const std::vector<QString> &band : m_form.bands)
            if (pair.value >= 0 && size_t(pair.value) < band.size())
                longest.push_back(&band[size_t(pair.value)]);
        // At most 8 values are measured, picked by character count rather than by drawn width.
        const size_t measured = std::min<size_t>(longest.size(), 8);
        std::partial_sort(longest.begin(), longest.begin() + std::ptrdiff_t(measured), longest.end(),
                          [](const QString *a, const QString *b) { return a->size() > b->size(); });
        double widest = 0;
        // These metrics are on the painter's device, so they give device units, hence the division
        // by unit.
        const QFontMetricsF metrics(painter.font(), painter.device());
        for (size_t index = 0; index < measured; ++index)
            widest = std::max(widest, metrics.horizontalAdvance(*longest[index]) / frame.unit);
        need += widest + 2;
        needs.push_back(need);
        needed += need;
        shares += std::max(pair.widthShare, 1);
    }
    frame.identity.clear();
    frame.identityScale = 1;
    // When everything fits, each field gets its need plus a part of the spare room by share. For
    // example, with room 500, needs 100 and 200 and shares 1 and 3, the spare 200 gives widths 150
    // and 350.
    if (needed <= room) {
        for (size_t field = 0; field < needs.size(); ++field)
            frame.identity.push_back(needs[field] + (room - needed) * std::max(m_form.identity[field].widthShare, 1) / shares);
        return;
    }
    // When room is short, the widths shrink in proportion and the font to 98% of the same ratio,
    // never below TextFit::MinimumScale. For example, needs of 600 in 480 points scale widths by
    // 0.8 and the font by 0.784.
    frame.identityScale = std::max(TextFit::MinimumScale, 0.98 * room / needed);
    for (double need : needs)
        frame.identity.push_back(need * room / needed);
}

void ReportFormPainter::paintBand(QPainter &painter, const Frame &frame, const std::vector<QString> &values,
                                  double top) const
{
    // Width is the whole device's in points; the height is the band's, cut to the device's height.
    const double width = painter.device()->width() / frame.unit;
    const double height = std::min(points(m_form.bandHeightTwips), painter.device()->height() / frame.unit);
    QPen pen(Qt::black);
    pen.setWidthF(0.6 * frame.unit);
    painter.setPen(pen);
    // The outer frame is drawn first. This pen stays set for the frames and rules that paintLine
    // draws.
    painter.drawRect(frame.device(0, top, width, height));

    const double strip = points(m_form.counterfoilTwips);
    double left = 0;
    if (strip > 0) {
        // The counterfoil takes the left edge, and a dashed cut line is drawn in the middle of
        // StripGap. The form's content then starts after the gap.
        paintCounterfoil(painter, frame, values, QRectF(0, top, strip, height));
        QPen tear(Qt::black);
        tear.setWidthF(0.6 * frame.unit);
        tear.setStyle(Qt::DashLine);
        painter.setPen(tear);
        painter.drawLine(QPointF((strip + StripGap / 2) * frame.unit, top * frame.unit),
                         QPointF((strip + StripGap / 2) * frame.unit, (top + height) * frame.unit));
        painter.setPen(pen);
        left = strip + StripGap;
    }
    const double right = width;
    // Content width inside the padding on both sides, shared by the background and every line.
    const double inner = right - left - 2 * Pad;

    if (!m_form.background.isNull()) {
        const QRectF area = frame.device(left + Pad, top + Pad, inner, height - 2 * Pad);
        const QSizeF fitted = QSizeF(m_form.background.size()).scaled(area.size(), Qt::KeepAspectRatio);
        // The background is drawn faintly, fitted and centred in the padded area. Opacity is
        // restored so that later drawing is opaque.
        painter.setOpacity(0.12);
        painter.drawImage(QRectF(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
                                 fitted.width(), fitted.height()),
                          m_form.background);
        painter.setOpacity(1);
    }
    for (const ReportForm::Picture &picture : m_form.pictures) {
        if (picture.image.isNull())
            continue;
        // By default a picture is placed from the right edge: its left is right − Pad − edge −
        // width. With fromLeft it is measured from the content's left edge instead.
        const double pictureLeft = picture.fromLeft ? left + Pad + points(picture.edgeTwips)
                                                    : right - Pad - points(picture.edgeTwips) - points(picture.widthTwips);
        const QRectF area = frame.device(pictureLeft,
                                         top + Pad + points(picture.topTwips), points(picture.widthTwips),
                                         points(picture.heightTwips));
        const QSizeF fitted = QSizeF(picture.image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        // Fitted pictures keep the top of their box and are centred across its width.
        painter.drawImage(QRectF(area.center().x() - fitted.width() / 2, area.top(), fitted.width(), fitted.height()),
                          picture.image);
    }

    // y runs down the band in points, and each part below adds its own height.
    double y = top + Pad;
    if (!m_form.heading.isEmpty()) {
        painter.setFont(ReportFont::font(11, true));
        frame.text(painter, QRectF(left, y, right - left, HeadingHeight), m_form.heading, Qt::AlignCenter,
                   Qt::RightToLeft);
        y += HeadingHeight;
    }
    if (!m_form.title.isEmpty()) {
        painter.setFont(ReportFont::font(12, true));
        frame.text(painter, QRectF(left, y, right - left, HeadingHeight), m_form.title, Qt::AlignCenter,
                   Qt::RightToLeft);
        y += HeadingHeight;
    }

    // Identity line: the period sits at the left, and the fields run from the right, each taking
    // its width from frame.identity.
    if (!m_form.identity.empty() || !m_form.period.isEmpty()) {
        painter.setFont(ReportFont::font(8.5, true));
        frame.text(painter, QRectF(left + Pad, y, frame.periodWidth, IdentityHeight), m_form.period,
                   Qt::AlignLeft | Qt::AlignVCenter, Qt::RightToLeft);
        double slotRight = right - Pad;
        for (size_t field = 0; field < m_form.identity.size(); ++field) {
            const ReportForm::Pair &pair = m_form.identity[field];
            const double share = frame.identity[field];
            painter.setFont(ReportFont::font(IdentityFont * frame.identityScale, true));
            // The label takes its own width but at most 60% of the field. The value gets the rest:
            // 2 points in from the field's left, and 3 points short of the label.
            const double labelWidth = std::min(frame.advance(painter, pair.label) + 2, share * 0.6);
            frame.text(painter, QRectF(slotRight - labelWidth, y, labelWidth, IdentityHeight), pair.label,
                       Qt::AlignRight | Qt::AlignVCenter, labelDirection(pair.label));
            painter.setFont(ReportFont::font(IdentityFont * frame.identityScale));
            // An index the band does not hold leaves only the label printed.
            if (pair.value >= 0 && size_t(pair.value) < values.size())
                frame.text(painter, QRectF(slotRight - share + 2, y, share - labelWidth - 5, IdentityHeight),
                           values[size_t(pair.value)], Qt::AlignRight | Qt::AlignVCenter, Qt::RightToLeft);
            slotRight -= share;
        }
        y += IdentityHeight;
    }

    // Each line returns its height, so a grown line pushes everything below it down.
    for (const ReportForm::Line &line : m_form.lines)
        y += paintLine(painter, frame, line, values, right - Pad, inner, y);

    if (!m_form.slogan.isEmpty()) {
        painter.setFont(ReportFont::font(9, true));
        // The slogan sits at the band's foot, or straight after the last line when the lines reach
        // past that.
        const double sloganTop = std::max(y, top + height - Pad - SloganHeight);
        frame.text(painter, QRectF(left, sloganTop, right - left, SloganHeight), m_form.slogan, Qt::AlignCenter,
                   Qt::RightToLeft);
    }
    // Every glyph gathered for the band is drawn here, after the frames and shading, so the text
    // lies on top of them.
    frame.drawGathered(painter);
}

double ReportFormPainter::paintLine(QPainter &painter, const Frame &frame, const ReportForm::Line &line,
                                    const std::vector<QString> &values, double right, double width, double y) const
{
    // The height starts from the box styles; growing can only raise it.
    double height = lineHeight(line);
    int shares = 0;
    for (const ReportForm::Box &box : line.boxes)
        shares += std::max(box.widthShare, 1);
    // Each box counts at least one share, so shares is 0 only for a line without boxes, which
    // still takes its plain 17 points.
    if (shares == 0)
        return height;
    if (m_form.growLines) {
        // a value too long for its place takes more lines, the rest of the form moving down
        for (const ReportForm::Box &box : line.boxes) {
            if (box.style != ReportForm::BoxStyle::Inline || box.value < 0 || size_t(box.value) >= values.size())
                continue;
            painter.setFont(ReportFont::font(8, true));
            const double boxWidth = width * std::max(box.widthShare, 1) / shares - 2 * Pad;
            const double labelWidth = std::min(frame.advance(painter, box.label) + 2, boxWidth * 0.6);
            painter.setFont(ReportFont::font(8));
            const int lines = frame.linesFor(painter, values[size_t(box.value)], boxWidth - labelWidth - 4, MostGrownLines);
            height = std::max(height, lines * TextLine + 2 * Pad);
        }
    }
    // The boxes' frames and label shading go out in one call each for the whole line: drawn box
    // by box, the PDF repeated the pen and the brush for every one of them.
    std::vector<QRectF> boxes;
    QList<QRectF> frames, shades;
    QList<QLineF> rules;
    double edge = right;
    for (const ReportForm::Box &box : line.boxes) {
        // Boxes are laid from the right edge leftwards by share. For example, a width of 500 with
        // shares 1 and 4 gives 100 and 400.
        const double boxWidth = width * std::max(box.widthShare, 1) / shares;
        const QRectF rect(edge - boxWidth, y, boxWidth, height);
        boxes.push_back(rect);
        edge -= boxWidth;
        // An unframed box keeps its place and its text but gets no frame, shading or rule.
        if (!box.framed)
            continue;
        frames << frame.device(rect.x(), rect.y(), rect.width(), rect.height());
        if (box.style == ReportForm::BoxStyle::Stacked && !box.label.isEmpty()) {
            // Shading fills the label half, inset 0.3 points inside the frame. A rule at half
            // height divides the label from the value.
            shades << frame.device(rect.x() + 0.3, rect.y() + 0.3, rect.width() - 0.6, height / 2 - 0.3);
            rules << QLineF(rect.left() * frame.unit, (y + height / 2) * frame.unit, rect.right() * frame.unit,
                            (y + height / 2) * frame.unit);
        }
    }
    if (!shades.isEmpty()) {
        // The shades are filled without an outline. The pen is then restored and the brush
        // removed, so that the frames drawn next stay unfilled.
        const QPen pen = painter.pen();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(236, 236, 236));
        painter.drawRects(shades);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
    }
    if (!frames.isEmpty())
        painter.drawRects(frames);
    if (!rules.isEmpty())
        painter.drawLines(rules);

    for (size_t index = 0; index < line.boxes.size(); ++index) {
        const ReportForm::Box &box = line.boxes[index];
        const QRectF &rect = boxes[index];
        const QString value = box.value >= 0 && size_t(box.value) < values.size() ? values[size_t(box.value)] : QString();
        // Amounts run left to right and, in Inline boxes, are aligned left; other values run right
        // to left.
        const Qt::LayoutDirection valueDirection = box.amount ? Qt::LeftToRight : Qt::RightToLeft;
        const QRectF inside = rect.adjusted(Pad, Pad, -Pad, -Pad);
        switch (box.style) {
        case ReportForm::BoxStyle::Stacked: {
            const QRectF labelRect(rect.x(), rect.y(), rect.width(), height / 2);
            painter.setFont(ReportFont::font(7, true));
            frame.text(painter, labelRect.adjusted(1, 0, -1, 0), box.label, Qt::AlignCenter, labelDirection(box.label));
            painter.setFont(ReportFont::font(8));
            frame.text(painter, QRectF(rect.x() + 1, rect.y() + height / 2, rect.width() - 2, height / 2), value,
                       Qt::AlignCenter, valueDirection);
            break;
        }
        case ReportForm::BoxStyle::Inline: {
            painter.setFont(ReportFont::font(8, true));
            const double labelWidth = std::min(frame.advance(painter, box.label) + 2, inside.width() * 0.6);
            frame.text(painter, QRectF(inside.right() - labelWidth, inside.y(), labelWidth, inside.height()), box.label,
                       Qt::AlignRight | Qt::AlignVCenter, labelDirection(box.label));
            painter.setFont(ReportFont::font(8));
            const QRectF valueRect(inside.x(), inside.y(), inside.width() - labelWidth - 4, inside.height());
            frame.text(painter, valueRect, value, (box.amount ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       valueDirection);
            break;
        }
        case ReportForm::BoxStyle::Paragraph: {
            painter.setFont(ReportFont::font(8, true));
            // A paragraph label may take only 40% of the box and one text line's height, leaving
            // the value the rest.
            const double labelWidth = std::min(frame.advance(painter, box.label) + 2, inside.width() * 0.4);
            frame.text(painter, QRectF(inside.right() - labelWidth, inside.y(), labelWidth, TextLine), box.label,
                       Qt::AlignRight | Qt::AlignVCenter, labelDirection(box.label));
            painter.setFont(ReportFont::font(8));
            // The paragraph value is drawn wrapped from the top by QPainter, not shrunk to fit.
            frame.text(painter, QRectF(inside.x(), inside.y(), inside.width() - labelWidth - 4, inside.height()), value,
                       Qt::AlignRight | Qt::AlignTop, Qt::RightToLeft, true);
            break;
        }
        }
    }
    return height;
}

void ReportFormPainter::paintCounterfoil(QPainter &painter, const Frame &frame, const std::vector<QString> &values,
                                         const QRectF &strip) const
{
    const QRectF inside = strip.adjusted(Pad, Pad, -Pad, -Pad);
    double y = inside.top();
    painter.setFont(ReportFont::font(8.5, true));
    // The heading may wrap over two lines' height. Below it come the period, then one pair per row
    // down the strip.
    frame.text(painter, QRectF(inside.x(), y, inside.width(), 2 * TextLine + 2), m_form.heading, Qt::AlignCenter,
               Qt::RightToLeft, true);
    y += 2 * TextLine + 4;
    painter.setFont(ReportFont::font(8, true));
    frame.text(painter, QRectF(inside.x(), y, inside.width(), TextLine + 2), m_form.period, Qt::AlignCenter,
               Qt::RightToLeft);
    y += TextLine + 6;
    for (const ReportForm::Pair &pair : m_form.counterfoil) {
        painter.setFont(ReportFont::font(8, true));
        const double labelWidth = std::min(frame.advance(painter, pair.label) + 2, inside.width() / 2);
        frame.text(painter, QRectF(inside.right() - labelWidth, y, labelWidth, TextLine + 2), pair.label,
                   Qt::AlignRight | Qt::AlignVCenter, labelDirection(pair.label));
        painter.setFont(ReportFont::font(8));
        if (pair.value >= 0 && size_t(pair.value) < values.size()) {
            const QString &value = values[size_t(pair.value)];
            QRectF place(inside.x(), y, inside.width() - labelWidth - 4, TextLine + 2);
            // a value too long to stand beside its label takes the strip's whole width below it
            const double beside = TextFit::scaleToFit(value, place.width() * frame.unit, 1, [&](const QString &text) {
                return frame.shape(painter, text, Qt::RightToLeft).width;
            });
            if (beside < 0.9) {
                y += TextLine + 2;
                place = QRectF(inside.x(), y, inside.width(), TextLine + 2);
            }
            frame.text(painter, place, value, Qt::AlignLeft | Qt::AlignVCenter, Qt::RightToLeft);
        }
        // Each pair moves down by TextLine + 5 points; a value that moved below its label has
        // already added one more row.
        y += TextLine + 5;
    }
}
