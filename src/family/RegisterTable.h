#pragma once

#include "family/RegisterOrder.h"

#include <QString>

// A register list as its grid sees it: cells as text, the current row, the order and the
// incremental search. The grid asks only for the cells on screen.
class RegisterTable
{
public:
    virtual ~RegisterTable() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString heading(int column) const = 0;
    virtual QString cell(int row, int column) const = 0;
    // Amounts and codes: drawn as numbers.
    virtual bool isNumber(int column) const = 0;
    // Width in pixels; 0 leaves the grid's own.
    virtual int width(int column) const = 0;

    virtual int current() const = 0;
    virtual void setCurrent(int row) = 0;
    virtual RegisterOrder order() const = 0;
    // Sorts again; the current row's record stays current.
    virtual void setOrder(RegisterOrder order) = 0;
    virtual int find(const QString &typed) const = 0;
};
