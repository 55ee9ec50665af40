#include "formula/EvaluatorErrors.h"

#include "app/Messages.h"
#include "storage/Database.h"

EvaluatorErrors EvaluatorErrors::load(Database &base)
{
    EvaluatorErrors errors;
    Statement rows = base.prepare(QStringLiteral("SELECT AutoCode, Body FROM Error_Body ORDER BY rowid"));
    while (rows.step()) {
        const int code = int(rows.int64(0));
        if (!errors.m_bodies.contains(code)) // the first row of a code is the one found
            errors.m_bodies.insert(code, rows.text(1));
    }
    return errors;
}

void EvaluatorErrors::report(int code, const QString &extra, Messages &messages) const
{
    const auto found = m_bodies.constFind(code);
    if (found == m_bodies.constEnd())
        return;
    messages.showTimedMessage(extra + *found);
}
