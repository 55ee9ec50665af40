#pragma once

#include "common/Amount.h"
#include "storage/StatementEngine.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

// A prepared statement with bound parameters (1-based, written ?1, ?2, … on every engine) and
// typed column reads (0-based), over the engine of the Database that prepared it.
class Statement
{
public:
    Statement() = default;
    explicit Statement(std::unique_ptr<StatementEngine> engine);
    Statement(Statement &&other) noexcept = default;
    Statement &operator=(Statement &&other) noexcept = default;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, int64_t value) { m_engine->bindInt64(index, value); return *this; }
    Statement &bind(int index, int value) { return bind(index, int64_t(value)); }
    Statement &bind(int index, double value) { m_engine->bindReal(index, value); return *this; }
    Statement &bind(int index, const QString &value) { m_engine->bindText(index, value); return *this; }
    Statement &bind(int index, Amount value) { return bind(index, value.ticks()); }
    Statement &bind(int index, bool value) { return bind(index, int64_t(value ? 1 : 0)); }
    Statement &bind(int index, const QVariant &value);
    // A pointer (a string literal above all) would otherwise quietly bind as the bool 1.
    template<typename T>
    Statement &bind(int index, T *value) = delete;
    Statement &bindNull(int index) { m_engine->bindNull(index); return *this; }
    int parameterCount() const { return m_engine->parameterCount(); }

    // Advances to the next row; false when there is none.
    bool step() { return m_engine->step(); }
    // Runs a statement that returns no rows.
    void run();
    void reset() { m_engine->reset(); }

    int columnCount() const { return m_engine->columnCount(); }
    QString columnName(int column) const { return m_engine->columnName(column); }
    bool isNull(int column) const { return m_engine->isNull(column); }
    int64_t int64(int column) const { return m_engine->int64(column); }
    double real(int column) const { return m_engine->real(column); }
    QString text(int column) const { return m_engine->text(column); }
    Amount amount(int column) const { return Amount::fromTicks(int64(column)); }
    bool boolean(int column) const { return int64(column) != 0; }
    QVariant value(int column) const { return m_engine->value(column); }

private:
    std::unique_ptr<StatementEngine> m_engine;
};
