#pragma once

#include "family/EmployeePicks.h"

#include <QAbstractTableModel>
#include <vector>

// One of the two employee lists (EmployeePicks): family name, name, employee number.
class EmployeePickModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit EmployeePickModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows these rows; call again after they change.
    void show(const std::vector<EmployeePick> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<EmployeePick> *m_rows = nullptr;
};
