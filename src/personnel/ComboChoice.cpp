/*
 * Implements the combo-text checks the data windows share: whether nothing was chosen, whether a
 * text matches a list entry through PersianText::sameText, and the message naming the caption and
 * the trimmed text when it does not.
 */
#include "personnel/ComboChoice.h"

#include "app/Messages.h"
#include "common/PersianText.h"

#include <algorithm>

namespace ComboChoice {

bool nothingChosen(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The text is trimmed first, so a blank-only text or a dash with blanks around it also counts
    // as nothing chosen.
    return trimmed.isEmpty() || trimmed == QLatin1String("-");
}

bool inList(const QStringList &entries, const QString &text)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const QString &entry) { return PersianText::sameText(entry, text.trimmed()); });
}

void tellUnlisted(Messages &messages, const QString &caption, const QString &text)
{
    messages.showMessage(QStringLiteral("%1 «%2» در فهرست نيست؛ يكي از فهرست را انتخاب كنيد").arg(caption, text.trimmed()));
}

} // namespace ComboChoice
