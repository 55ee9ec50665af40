#pragma once

#include "common/Amount.h"
#include "storage/RefListLayout.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

class Statement;

// One reference-list row, the same in the base database and in every month file:
// identity, the 200 column values by position, seven loan remainders, seven grant numbers,
// and Enabled. Fields beyond the identity are addressed by ordinal.
class RefListRow
{
public:
    int32_t AutoCode = 0;
    int32_t HandyCode = 0;
    QString Name;
    QString Family_Name;
    int32_t Staff_Code = 0;
    std::array<Amount, RefListLayout::ColumnCount> columns{};
    std::array<Amount, RefListLayout::LoanSlots> remainders{};
    std::array<int32_t, RefListLayout::LoanSlots> grants{};   // 0: the slot is free
    bool Enabled = true;

    // Column position 1..200.
    Amount column(int position) const { return columns[size_t(position - 1)]; }
    void setColumn(int position, Amount value) { columns[size_t(position - 1)] = value; }

    // Any field by its ordinal 0..219 (amounts as Amount ticks in a qlonglong).
    QVariant valueAt(int ordinal) const;
    void setValueAt(int ordinal, const QVariant &value);

    // "SELECT <leading, ><all 220 fields in order> FROM <schema>.RefList"; append WHERE/ORDER
    // as needed.
    static QString selectSql(const QString &schema = QStringLiteral("main"), const QString &leading = {});
    // "INSERT INTO <schema>.RefList VALUES (?1 … ?220)".
    static QString insertSql(const QString &schema = QStringLiteral("main"));
    // "UPDATE <schema>.RefList SET <fields 1..219> = ?2.. WHERE <key> = ?1", keyed by AutoCode
    // or, in a month file whose AutoCode has no index, by rowid.
    static QString updateSql(const QString &schema = QStringLiteral("main"), const QString &key = QStringLiteral("AutoCode"));
    // The field at an ordinal, quoted for SQL text.
    static QString quotedField(int ordinal);

    // Reads a row produced by selectSql() starting at column first.
    static RefListRow read(const Statement &statement, int first = 0);
    // The first row a prepared select of all fields gives for the code bound as ?1; the
    // statement is reset before and after, so a store can keep it for the next code.
    static std::optional<RefListRow> readByCode(Statement &select, int32_t code);
    // Binds all 220 fields as parameters first .. first + 219.
    void bindAll(Statement &statement, int first = 1) const;
    // Binds AutoCode to ?1 and fields 1..219 to ?2..?220, for updateSql().
    void bindForUpdate(Statement &statement) const;
};
