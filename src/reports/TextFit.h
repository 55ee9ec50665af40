#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// How a text is set into a box of a printout: whole on one line when it fits; else broken
// between words over the box's lines; else set smaller, down to a size still read at a
// glance. Only when even that fails is the text cut, and the cut is logged and counted, so
// that a printout that loses letters never passes unnoticed. The table painter and the form
// painter both set their texts through here.
namespace TextFit {

// The smallest a text is set, as a share of its own size.
constexpr double MinimumScale = 0.7;

struct Fitted
{
    QStringList lines;    // the text's lines, top to bottom; empty for an empty text
    double scale = 1;     // of the font's size
    bool cut = false;     // the last line had to lose letters
};

// Width of a text at the font's own size, in the caller's units.
using Measure = std::function<double(const QString &text)>;

// Fits text into width over at most maxLines lines. A text without a space (a figure) is
// never broken. Advances are taken to scale with the size.
Fitted fit(const QString &text, double width, int maxLines, const Measure &measure,
           double minimumScale = MinimumScale);

// The largest share of the font's size (at most 1) at which text fits into width over at
// most maxLines lines; below minimumScale when it does not fit even at that size.
double scaleToFit(const QString &text, double width, int maxLines, const Measure &measure);

// The widest line when text is broken between words into exactly `lines` lines, the break
// that leaves the widest line narrowest; the lines in *broken.
double broken(const QString &text, int lines, const Measure &measure, QStringList *broken);

// Records a cut: a warning naming the text, and one more in cutCount().
void reportCut(const QString &text);
// Texts cut since the program started.
int cutCount();

} // namespace TextFit
