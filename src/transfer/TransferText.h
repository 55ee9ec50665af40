#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class TAVIL_WINTODOS;

// Texts on their way into bank and insurance files.
namespace TransferText {

// Persian keyboards give ی, ک and Persian digits, which the DOS and Windows code pages do not
// hold: as the Arabic yeh and kaf and as ASCII digits they keep their meaning.
QString normalised(const QString &text);
// The DOS bytes of a text (visual order), normalised first.
QByteArray dos(const TAVIL_WINTODOS &converter, const QString &text);
// A text as stored, in the Windows Persian code page (Windows-1256, logical order) with
// Persian digits as ASCII: identity numbers and codes that mix digits and letters. Empty when
// a character has no place in that code page.
std::optional<QByteArray> windows(const TAVIL_WINTODOS &converter, const QString &text);
// An account number as ASCII digits, blanks at the ends removed; empty when it is empty or
// holds anything but digits.
std::optional<QByteArray> accountDigits(const QString &account);
// A whole number right-aligned with zeros to the width; empty when it is negative or needs
// more digits.
std::optional<QByteArray> zeroFilled(int64_t value, int width);

} // namespace TransferText
