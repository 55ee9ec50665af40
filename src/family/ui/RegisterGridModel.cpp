/*
 * Exposes a RegisterTable to Qt views as a flat table. Counts, cells and headings are read from
 * the table on every call, so the model keeps no copy and must be reset or told whenever the
 * table's rows change.
 */
#include "family/ui/RegisterGridModel.h"

#include "family/RegisterTable.h"

RegisterGridModel::RegisterGridModel(const RegisterTable &table, QObject *parent)
    : QAbstractTableModel(parent), m_table(table)
{
}

void RegisterGridModel::rowChanged(int row)
{
    // A row outside the list, such as -1, is ignored.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

int RegisterGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_table.rowCount();
}

int RegisterGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant RegisterGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_table.cell(index.row(), index.column());
    // numbers stand at the right edge of their cell, whatever the layout direction
    if (role == Qt::TextAlignmentRole && m_table.isNumber(index.column()))
        return int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return {};
}

QVariant RegisterGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headings and any role other than display fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_table.heading(section);
}
