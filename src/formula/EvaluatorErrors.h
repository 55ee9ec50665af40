#pragma once

#include "formula/EvaluatorError.h"

#include <QHash>
#include <QString>

class Database;
class Messages;

// The evaluator's error texts (Error_Body), read once, and how an error reaches the clerk.
class EvaluatorErrors
{
public:
    static EvaluatorErrors load(Database &base);

    // Shows extra followed by the code's text as a timed message; nothing when the code has no text.
    void report(int code, const QString &extra, Messages &messages) const;
    QString body(int code) const { return m_bodies.value(code); }
    void setBody(int code, const QString &body) { m_bodies.insert(code, body); }

private:
    QHash<int, QString> m_bodies;
};
