/*
 * Chooses how a text is set into a width: whole, broken between words over more lines, set
 * smaller, or finally cut. fit and scaleToFit both use candidates, which gives the narrowest
 * widest line for each count of lines. broken finds that split by a recursive search in Breaker.
 * All widths come from the caller's Measure at full size, and each scale is Slack times the width
 * over a measured width. Cuts are counted in one atomic counter shared by all callers.
 */
#include "reports/TextFit.h"

#include <QDebug>
#include <QList>
#include <algorithm>
#include <atomic>
#include <limits>

namespace TextFit {

namespace {

// Atomic, so increments made from several threads are not lost.
std::atomic<int> cuts{0};

// Advances are measured at one size and used at a smaller one; keep a little in hand for
// the rounding of glyph positions.
constexpr double Slack = 0.98;

struct Breaker
{
    const QStringList &words;
    const Measure &measure;

    // Joins words [from, to) with single spaces; join(1, 3) of "a b c d" is "b c".
    QString join(int from, int to) const { return words.mid(from, to - from).join(u' '); }

    // Best split of words[from..) into `lines` lines: the widest line's width.
    double best(int from, int lines, QList<int> &starts) const
    {
        const int count = int(words.size());
        if (lines == 1) {
            starts = {from};
            return measure(join(from, count));
        }
        // Starting from the largest double makes the first split tried always count as the best so
        // far.
        double bestWidth = std::numeric_limits<double>::max();
        QList<int> bestStarts;
        // The first line takes words from..end-1, and each later line keeps at least one word.
        // With 3 words and 2 lines, end runs over 1 and 2.
        for (int end = from + 1; end <= count - (lines - 1); ++end) {
            const double first = measure(join(from, end));
            // Adding words to the first line can only widen it, so once it alone reaches the best
            // width no longer first line can win.
            if (first >= bestWidth)
                break;   // a longer first line is only wider
            QList<int> rest;
            const double others = best(end, lines - 1, rest);
            const double widest = std::max(first, others);
            if (widest < bestWidth) {
                bestWidth = widest;
                bestStarts = QList<int>{from} + rest;
            }
        }
        starts = bestStarts;
        return bestWidth;
    }
};

} // namespace

double broken(const QString &text, int lines, const Measure &measure, QStringList *out)
{
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    // The line count is clamped to between 1 and the word count, so 4 lines for "Net pay" become
    // 2, and an empty text gets 1.
    lines = std::clamp(lines, 1, std::max(1, int(words.size())));
    if (lines == 1) {
        if (out)
            *out = QStringList{text.trimmed()};
        // One line is measured on the trimmed text, with its inner spacing as given.
        return measure(text.trimmed());
    }
    const Breaker breaker{words, measure};
    QList<int> starts;
    const double widest = breaker.best(0, lines, starts);
    if (out) {
        out->clear();
        for (qsizetype index = 0; index < starts.size(); ++index)
            *out << breaker.join(starts[index], index + 1 < starts.size() ? starts[index + 1] : int(words.size()));
    }
    return widest;
}

namespace {

// The narrowest each count of lines, 1 … maxLines, can be set: the widest line and its lines.
void candidates(const QString &text, int maxLines, const Measure &measure, QList<QStringList> &breaks,
                QList<double> &widths)
{
    // The word count is spaces plus one, so an empty text counts as one word and gets only the
    // one-line candidate.
    const int words = int(text.simplified().count(u' ')) + 1;
    const int most = std::clamp(maxLines, 1, words);
    // Index 0 is the text untouched on one line, so index i holds the break into i + 1 lines.
    breaks = {QStringList{text}};
    widths = {measure(text)};
    for (int lines = 2; lines <= most; ++lines) {
        QStringList split;
        widths << broken(text, lines, measure, &split);
        breaks << split;
    }
}

} // namespace

double scaleToFit(const QString &text, double width, int maxLines, const Measure &measure)
{
    if (text.trimmed().isEmpty() || measure(text) <= width)
        return 1;
    QList<QStringList> breaks;
    QList<double> widths;
    candidates(text, maxLines, measure, breaks, widths);
    double best = 0;
    for (double widest : widths)
        best = std::max(best, widest <= width ? 1.0 : Slack * width / widest);
    return std::min(best, 1.0);
}

Fitted fit(const QString &text, double width, int maxLines, const Measure &measure, double minimumScale)
{
    Fitted fitted;
    // An empty text gets no lines, scale 1 and no cut.
    if (text.trimmed().isEmpty())
        return fitted;
    if (measure(text) <= width) {
        fitted.lines = QStringList{text};
        return fitted;
    }
    // More lines first, then smaller.
    QList<QStringList> breaks;
    QList<double> widths;
    candidates(text, maxLines, measure, breaks, widths);
    // The fewest lines that fit at full size win before any shrinking.
    for (qsizetype index = 0; index < widths.size(); ++index)
        if (widths[index] <= width) {
            fitted.lines = breaks[index];
            return fitted;
        }
    // Smaller, on the fewest lines that then fit.
    const qsizetype narrowest = std::min_element(widths.begin(), widths.end()) - widths.begin();
    for (qsizetype index = 0; index < widths.size(); ++index) {
        const double scale = Slack * width / widths[index];
        if (scale >= minimumScale) {
            // fewer lines at a smaller size would read worse than more lines at a larger one
            double bestScale = scale;
            qsizetype bestIndex = index;
            // A break with more lines replaces the first one that is large enough only if it gains
            // more than 0.1 of scale. For width 100 and widths {130, 110}, 0.754 gives way to
            // 0.891 on two lines.
            for (qsizetype other = index + 1; other < widths.size(); ++other)
                if (Slack * width / widths[other] > bestScale + 0.1) {
                    bestScale = Slack * width / widths[other];
                    bestIndex = other;
                }
            fitted.lines = breaks[bestIndex];
            fitted.scale = std::min(1.0, bestScale);
            return fitted;
        }
    }
    // When nothing fits even at the minimum, the narrowest break is set at the minimum and marked
    // cut, so setFitted elides its last line.
    fitted.lines = breaks[narrowest];
    fitted.scale = minimumScale;
    fitted.cut = true;
    reportCut(text);
    return fitted;
}

void reportCut(const QString &text)
{
    ++cuts;
    qWarning().noquote() << "printout: a text does not fit its place and was cut:" << text;
}

int cutCount()
{
    return cuts.load();
}

} // namespace TextFit
