#pragma once

#include <QString>

// Comparing what a clerk types with what is stored: Persian keyboards give ی and ک where
// the stored texts use the Arabic ي and ك, and both must count as the same letter.
namespace PersianText {

// Arabic yeh and kaf in place of their Persian forms (and alef maksura as yeh).
QString foldLetters(const QString &text);
bool sameText(const QString &a, const QString &b);
// Right-trimmed, as stored names are compared.
QString trimmedRight(const QString &text);

} // namespace PersianText
