#pragma once

#include "reports/PrintPicks.h"

#include <QAbstractTableModel>
#include <vector>

// One of a printing window's two employee lists: family name, name, employee number.
class PrintPickModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PrintPickModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows these rows; call again after they change.
    void show(const std::vector<PrintPick> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<PrintPick> *m_rows = nullptr;
};
