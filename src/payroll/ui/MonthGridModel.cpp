/*
 * A read-only table model over month-list rows. Five identity columns (row number, code, family
 * name, name, group) come first, then one column per value. The headings set the column count.
 */
#include "payroll/ui/MonthGridModel.h"

#include "common/Numbers.h"

namespace {
constexpr int IdentityColumns = 5;
}

MonthGridModel::MonthGridModel(const std::vector<MonthListRow> &rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
}

void MonthGridModel::setHeadings(const QStringList &headings)
{
    // The column count follows the headings, so the model is reset rather than just given new
    // headings.
    beginResetModel();
    m_headings = headings;
    endResetModel();
}

int MonthGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MonthGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant MonthGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole)
        return {};
    const MonthListRow &row = m_rows[size_t(index.row())];
    switch (index.column()) {
    case 0:
        return QString::number(index.row() + 1);
    case 1:
        return QString::number(row.code);
    case 2:
        return row.familyName;
    case 3:
        return row.name;
    case 4:
        return QString::number(row.group);
    default:
        break;
    }
    // Column 7, for example, shows values[2]. A column past the row's values shows nothing.
    const size_t value = size_t(index.column() - IdentityColumns);
    return value < row.values.size() ? Numbers::FormatAmount(row.values[value]) : QVariant();
}

QVariant MonthGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_headings.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headings[section];
}
