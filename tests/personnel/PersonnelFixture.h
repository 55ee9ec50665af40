#pragma once

#include <QString>
#include <cstdint>

class Database;

// Small data set-ups for the personnel tests, written through the program's own repository.
namespace PersonnelFixture {

void addCodeRow(Database &base, const QString &table, int32_t code, const QString &name);
// An employee with the given names, job and employment date (null date when empty).
void addEmployee(Database &base, int32_t code, const QString &name, const QString &family,
                 const QString &job = QStringLiteral("-"), const QString &entryDate = QStringLiteral("1360/01/01"));
// A small JPEG of one colour.
void writePicture(const QString &path, unsigned rgb);

} // namespace PersonnelFixture
