#pragma once

#include "storage/SearchTerm.h"

#include <QString>

// The term shapes the search windows build, each with its readable text as the clerk sees it.
namespace SearchTerms {

// field LIKE 'text%' over the right-trimmed text; `lead` goes before the field in the text.
SearchTerm prefix(const QString &field, const QString &typed, const QString &lead = {});
// field <= 'date' / field >= 'date' for a text field compared as text.
SearchTerm quotedText(const QString &field, SearchTerm::Kind kind, const QString &value);
// field >= n, with `written` as the value's readable form (" 7", "100" …).
SearchTerm number(const QString &field, SearchTerm::Kind kind, qlonglong value, const QString &written,
                  const QString &lead = {}, const QString &operatorSpacing = QStringLiteral(" "));

} // namespace SearchTerms
