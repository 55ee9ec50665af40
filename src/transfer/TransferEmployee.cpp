/*
 * Builds the label that names one employee in refusal messages.
 */
#include "transfer/TransferEmployee.h"

#include "common/PersianText.h"

QString TransferEmployee::label() const
{
    // Handy code, then the name and family name with their right blanks trimmed, joined by single
    // spaces.
    return QString::number(handyCode) + u' ' + PersianText::trimmedRight(name) + u' ' + PersianText::trimmedRight(familyName);
}
