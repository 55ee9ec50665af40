#pragma once

#include "storage/StatementEngine.h"
#include "storage/StorageError.h"

#include <QByteArray>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <libpq-fe.h>

class PgLink;

// A prepared statement on PostgreSQL. Parameters go as text and the server gives them the type
// their place asks for (write CAST(?1 AS BIGINT) where nothing does). Rows arrive one at a time
// (libpq's single-row mode), so a result of a million rows is never held whole; the reads parse
// the current row's text. While its rows arrive the connection is busy: another statement on it
// makes this one keep its remaining rows in memory first.
class PgStatement final : public StatementEngine
{
public:
    PgStatement(std::shared_ptr<PgLink> link, const QString &sql);
    ~PgStatement() override;
    PgStatement(const PgStatement &) = delete;
    PgStatement &operator=(const PgStatement &) = delete;

    void bindInt64(int index, int64_t value) override;
    void bindReal(int index, double value) override;
    void bindText(int index, const QString &value) override;
    void bindNull(int index) override;
    int parameterCount() const override { return m_parameters; }
    bool step() override;
    void reset() override;
    int columnCount() const override;
    QString columnName(int column) const override;
    bool isNull(int column) const override;
    int64_t int64(int column) const override;
    double real(int column) const override;
    QString text(int column) const override;
    QVariant value(int column) const override;

    // Reads the rest of the result into memory, so that the connection is free.
    void keepRest();

private:
    enum class State { Ready, Running, Done };

    void bindValue(int index, QByteArray value);
    void start();
    // Handles one result of the stream; true for a row.
    bool take(PGresult *result);
    // Reads the stream to its end, dropping what is left.
    void drain();
    void clearRows();
    const PGresult *shape() const;
    const char *cell(int column, int *length = nullptr) const;

    std::shared_ptr<PgLink> m_link;
    QByteArray m_sql;
    int m_parameters = 0;
    std::vector<QByteArray> m_values;
    std::vector<bool> m_bound;
    State m_state = State::Ready;
    PGresult *m_row = nullptr;             // the current row
    mutable PGresult *m_shape = nullptr;   // the columns, when no row shows them
    std::deque<PGresult *> m_kept;         // rows read ahead by keepRest
    std::optional<StorageError> m_keptError;
};
