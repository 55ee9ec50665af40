#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// What one engine does for a prepared statement: binds (1-based), steps, typed reads (0-based).
// Statement forwards to it; a read is one virtual call into the engine's own row.
class StatementEngine
{
public:
    virtual ~StatementEngine() = default;

    virtual void bindInt64(int index, int64_t value) = 0;
    virtual void bindReal(int index, double value) = 0;
    virtual void bindText(int index, const QString &value) = 0;
    virtual void bindNull(int index) = 0;
    virtual int parameterCount() const = 0;

    // Runs the statement on its first step after a bind or reset; false when no row is left.
    virtual bool step() = 0;
    // Ends the current run and clears the bindings.
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual int64_t int64(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual QVariant value(int column) const = 0;
};
