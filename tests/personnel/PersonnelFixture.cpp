#include "PersonnelFixture.h"

#include "personnel/EmployeeRepository.h"
#include "storage/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

namespace PersonnelFixture {

void addCodeRow(Database &base, const QString &table, int32_t code, const QString &name)
{
    Statement insert = base.prepare(QStringLiteral("INSERT INTO %1 (AutoCode, HandyCode, Name) VALUES (?1, ?2, ?3)").arg(quoteIdentifier(table)));
    insert.bind(1, int64_t(code)).bind(2, int64_t(code)).bind(3, name);
    insert.run();
}

void addEmployee(Database &base, int32_t code, const QString &name, const QString &family, const QString &job,
                 const QString &entryDate)
{
    EmployeeRepository employees(base);
    std::optional<EmployeeRecord> record = employees.create(code);
    QVERIFY(record);
    record->Name = name;
    record->Family_Name = family;
    record->Job_Name = job;
    record->Entry_Date = entryDate.isEmpty() ? QString() : entryDate;
    QVERIFY(employees.save(*record));
}

void writePicture(const QString &path, unsigned rgb)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(rgb);
    QVERIFY(image.save(path, "JPG"));
}

} // namespace PersonnelFixture
