#pragma once

#include "common/Amount.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement with bound parameters (1-based) and typed column reads (0-based).
class Statement
{
public:
    Statement() = default;
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, int64_t value);
    Statement &bind(int index, int value) { return bind(index, int64_t(value)); }
    Statement &bind(int index, double value);
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, Amount value) { return bind(index, value.ticks()); }
    Statement &bind(int index, bool value) { return bind(index, int64_t(value ? 1 : 0)); }
    Statement &bind(int index, const QVariant &value);
    // A pointer (a string literal above all) would otherwise quietly bind as the bool 1.
    template<typename T>
    Statement &bind(int index, T *value) = delete;
    Statement &bindNull(int index);
    int parameterCount() const;

    // Advances to the next row; false when there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    int64_t int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    Amount amount(int column) const { return Amount::fromTicks(int64(column)); }
    bool boolean(int column) const { return int64(column) != 0; }
    QVariant value(int column) const;

private:
    void check(int rc, const char *what) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
