#pragma once

#include "loans/LoanGrantList.h"

#include <QAbstractTableModel>

// The loan list's grid as a Qt model over the list's own rows: cells are made only for the
// rows on screen.
class LoanGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    LoanGridModel(const LoanGrantList &list, QObject *parent = nullptr);

    // Runs a change of the rows as one model reset; the reset ends also when the change throws.
    template <typename Change>
    void reset(Change &&change)
    {
        beginResetModel();
        const ResetEnd end{this};
        change();
    }
    void rowChanged(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct ResetEnd
    {
        LoanGridModel *model;
        ~ResetEnd() { model->endResetModel(); }
    };

    const LoanGrantList &m_list;
};
