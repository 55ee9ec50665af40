#pragma once

#include <QString>
#include <functional>

// One column of a register list, described as data: its heading and how a row shows in it.
// `text` gets the row and its index in the order shown (the row-number column uses it).
template <typename Row>
struct RegisterColumn
{
    QString heading;
    std::function<QString(const Row &row, int index)> text;
    bool number = false;
    int width = 0;

    static RegisterColumn rowNumber(const QString &heading, int width = 0)
    {
        return {heading, [](const Row &, int index) { return QString::number(index + 1); }, true, width};
    }
};
