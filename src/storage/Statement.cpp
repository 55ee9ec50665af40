/*
 * Turns a QVariant into the matching typed bind overload, and runs a statement that returns no
 * rows through to its end.
 */
#include "storage/Statement.h"

Statement::Statement(std::unique_ptr<StatementEngine> engine)
    : m_engine(std::move(engine))
{
}

Statement &Statement::bind(int index, const QVariant &value)
{
    // A null variant of any type binds SQL NULL, so a null int does not become 0.
    if (value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return bind(index, value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return bind(index, int64_t(value.toLongLong()));
    case QMetaType::Double:
        return bind(index, value.toDouble());
    // Any other type binds as its toString text.
    default:
        return bind(index, value.toString());
    }
}

void Statement::run()
{
    // Steps until no row is left, then resets, which clears the bindings so the statement can be
    // bound and run again.
    while (step()) {
    }
    reset();
}
