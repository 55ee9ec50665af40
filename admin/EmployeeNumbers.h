#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Employee numbers given on the command line: "N,N,…" after --handy.
namespace EmployeeNumbers {
// A whole number above zero.
std::optional<uint32_t> one(const QString &text);
// Empty when one of the numbers is not a number.
std::optional<QList<uint32_t>> list(const QString &text);
} // namespace EmployeeNumbers
