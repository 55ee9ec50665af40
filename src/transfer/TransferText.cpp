/*
 * Prepares texts for the bank and insurance files. Every function starts with normalised, which
 * folds Persian letters and turns each character TypedNumber gives a digit value into its ASCII
 * digit; the result is then encoded or checked.
 */
#include "transfer/TransferText.h"

#include "common/PersianText.h"
#include "common/TAVIL_WINTODOS.h"
#include "common/TypedNumber.h"

namespace TransferText {

QString normalised(const QString &text)
{
    QString result = PersianText::foldLetters(text);
    for (QChar &c : result) {
        const int digit = TypedNumber::digitValue(c);
        // Only characters with a digit value of 0 or more are replaced, so letters pass through
        // unchanged.
        if (digit >= 0)
            c = QChar(u'0' + digit);
    }
    return result;
}

QByteArray dos(const TAVIL_WINTODOS &converter, const QString &text)
{
    return converter.WinToDos(normalised(text));
}

std::optional<QByteArray> windows(const TAVIL_WINTODOS &converter, const QString &text)
{
    const QString trimmed = normalised(text).trimmed();
    QByteArray bytes;
    bytes.reserve(trimmed.size());
    for (QChar c : trimmed) {
        const uint8_t code = converter.windowsCodeOf(c);
        // windowsCodeOf gives '?' for a character it cannot map, so a '?' from any other character
        // rejects the whole text; a real '?' still passes.
        if (code == uint8_t('?') && c != u'?')
            return std::nullopt;
        bytes.append(char(code));
    }
    return bytes;
}

std::optional<QByteArray> accountDigits(const QString &account)
{
    const QString digits = normalised(account).trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toLatin1();
}

std::optional<QByteArray> zeroFilled(int64_t value, int width)
{
    if (value < 0)
        return std::nullopt;
    QByteArray text = QByteArray::number(qlonglong(value));
    // 42 at width 5 gives "00042"; 123456 at width 5 gives nothing.
    if (text.size() > width)
        return std::nullopt;
    return text.rightJustified(width, '0');
}

} // namespace TransferText
