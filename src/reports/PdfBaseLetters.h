#pragma once

#include <QByteArray>
#include <QString>

// Qt's PDF writer maps each glyph back to text through the font's own character map, so the
// joined forms of Persian letters come out of a copy or a search as Arabic presentation forms
// (U+FB50-FDFF, U+FE70-FEFF), which no search for typed text finds. This rewrites each font's
// ToUnicode map so those glyphs give their base letters (a lam-alef ligature the two letters
// it joins); the reading order is the viewer's, from the letters' direction.
namespace PdfBaseLetters {

enum class Order {
    Logical,
    // A ligature's letters from left to right, as a glyph of right-to-left text stands on the
    // page: readers (poppler, pdf.js) turn a right-to-left run around letter by letter, and so
    // give a lam-alef back as lam then alef only when its map holds alef then lam.
    Visual,
};
// The letters each presentation form stands for; any other text unchanged.
QString baseLetters(const QString &text, Order order = Order::Logical);
// One ToUnicode CMap with every target folded to base letters; empty when it is not one.
QByteArray foldedCMap(const QByteArray &cmap);
enum class Outcome {
    Rewritten,
    // not laid out as Qt writes it today; left untouched, with the cause in *error
    LeftAsWritten,
    // a read or write failed (the cause in *error); the file may be damaged
    Failed,
};
// Rewrites a finished PDF file in place (only its tail, where Qt writes the fonts, moves).
Outcome rewrite(const QString &path, QString *error = nullptr);

} // namespace PdfBaseLetters
