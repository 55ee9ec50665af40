#pragma once

#include "app/AppContext.h"
#include "loans/LoanType.h"

#include <QStringList>
#include <vector>

// What the loan and savings type window (VamDTL) does: a new type takes one of the active
// deduction columns, found by its position in the list (never by its name), and a kind; an
// existing type is shown as it is.
class LoanTypeDetail
{
public:
    LoanTypeDetail(AppContext context, LoanType type, bool isNew);

    bool isNew() const { return m_isNew; }
    const LoanType &type() const { return m_type; }
    // The active deduction columns' names in position order.
    QStringList columnNames() const;
    // The list index of the column at a position; -1 when it is not listed.
    int columnIndexOf(int position) const;
    static QStringList kinds();

    // Takes the column at a list index: its position and name.
    void chooseColumn(int index);
    QString codeText() const { return QString::number(m_type.ColumnCode); }
    QString nameText() const { return m_type.Name; }

    // A new type is written with the chosen column and kind; an existing one stays as it is.
    // False when the column is another type's or the database refused (the clerk was told).
    bool save(const QString &kind);

    // Two types on one column would reduce each other's balances: the refusal names the type
    // that has it (name, number, kind).
    static QString columnTakenText() { return QStringLiteral("اين ستون قبلا براي «%1» (نوع %2، %3) انتخاب شده است"); }

private:
    struct Column
    {
        int position;
        QString name;
    };

    AppContext m_context;
    LoanType m_type;
    bool m_isNew;
    std::vector<Column> m_columns;
};
