#pragma once

#include <QString>
#include <QStringList>

class Messages;

// A combo's typed text must be one of its list's entries; these are the checks and the
// refusal the data windows share.
namespace ComboChoice {

// Empty, or the dash a new employee starts with: nothing chosen, kept as code 0.
bool nothingChosen(const QString &text);
// The text is one of the entries (yeh and kaf folded, blanks around ignored).
bool inList(const QStringList &entries, const QString &text);
// Tells the clerk that the text of the box with this caption is none of its entries.
void tellUnlisted(Messages &messages, const QString &caption, const QString &text);

} // namespace ComboChoice
