/*
 * Folds the Persian yeh, the alef maksura and keheh onto the Arabic yeh and kaf in a copy, one
 * character at a time. sameText then counts typed and stored text as equal, and trimmedRight drops
 * only trailing whitespace.
 */
#include "common/PersianText.h"

namespace PersianText {

QString foldLetters(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        switch (c.unicode()) {
        case 0x06CC: // Farsi yeh
        case 0x0649: // alef maksura
            c = QChar(0x064A);
            break;
        case 0x06A9: // keheh
            c = QChar(0x0643);
            break;
        default:
            break;
        }
    }
    return folded;
}

bool sameText(const QString &a, const QString &b)
{
    return foldLetters(a) == foldLetters(b);
}

QString trimmedRight(const QString &text)
{
    int end = int(text.size());
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace PersianText
