#pragma once

#include "transfer/TransferPick.h"

#include <QAbstractTableModel>
#include <vector>

// One of the transfer window's two employee lists: family name, name, employee number.
class TransferPickModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TransferPickModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows these rows; call again after they change.
    void show(const std::vector<TransferPick> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<TransferPick> *m_rows = nullptr;
};
