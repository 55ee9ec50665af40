/*
 * Presents a borrowed vector of TransferPick rows as a flat three-column table: family name, name
 * and employee number. show stores only a pointer and resets the model. The vector must therefore
 * outlive the model's use of it, and show must be called again after the vector changes.
 */
#include "transfer/ui/TransferPickModel.h"

void TransferPickModel::show(const std::vector<TransferPick> &rows)
{
    beginResetModel();
    m_rows = &rows;
    endResetModel();
}

int TransferPickModel::rowCount(const QModelIndex &parent) const
{
    // Before the first show, and for any child index, the table has no rows.
    return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
}

int TransferPickModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TransferPickModel::data(const QModelIndex &index, int role) const
{
    if (!m_rows || !index.isValid())
        return {};
    const TransferPick &row = (*m_rows)[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return row.familyName;
        case 1: return row.name;
        default: return QString::number(row.code);
        }
    }
    // Only the employee number column is left-aligned; the other columns keep the view's default
    // alignment.
    if (role == Qt::TextAlignmentRole && index.column() == 2)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant TransferPickModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return QStringLiteral("نام خانوادگي");
    case 1: return QStringLiteral("نـــام");
    default: return QStringLiteral("شماره كارمندي");
    }
}
