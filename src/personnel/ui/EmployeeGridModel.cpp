/*
 * Presents a referenced vector of list rows as a read-only table. The model holds only a
 * reference, so the vector must outlive it. Every change to the vector must either run through
 * reset or be followed by rowChanged.
 */
#include "personnel/ui/EmployeeGridModel.h"

EmployeeGridModel::EmployeeGridModel(const std::vector<EmployeeListRow> &rows, QStringList headings, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows), m_headings(std::move(headings))
{
}

void EmployeeGridModel::rowChanged(int row)
{
    // Rows out of range are ignored; a valid row repaints every column of that row.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

int EmployeeGridModel::rowCount(const QModelIndex &parent) const
{
    // Rows and columns exist only at the root, as a flat table needs.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EmployeeGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant EmployeeGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const EmployeeListRow &row = m_rows[size_t(index.row())];
    switch (index.column()) {
    case 0:
        return QString::number(index.row() + 1);   // the row number follows the order shown
    case 1:
        return QString::number(row.code);
    case 2:
        return row.familyName;
    case 3:
        return row.name;
    case 4:
        return row.jobName;
    case 5:
        return row.yearsOfService;
    default:
        return {};
    }
}

QVariant EmployeeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Anything other than a horizontal display heading within the headings falls back to the base
    // class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_headings.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headings[section];
}
