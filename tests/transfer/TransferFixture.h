#pragma once

#include "support/TestDataFolder.h"
#include "transfer/TransferStructures.h"

#include <QMap>
#include <functional>

class QWidget;

// A data folder with one monthly list (1401/2) whose rows and register entries a test names.
namespace TransferFixture {

struct Person
{
    uint32_t code = 0;
    QString name;
    QString familyName;
    QString flow;                        // current account
    QString store;                       // savings account
    QMap<int, qint64> values;            // list column position → ticks
    bool inRegister = true;
    bool inList = true;
    QString sex = QStringLiteral("مرد");
    QString fatherName = QStringLiteral("حسن");
    QString insuranceNumber = QStringLiteral("11");
};

constexpr int Year = 1401;
constexpr int Month = 2;

// Writes the people into the register and into the month file of 1401/2, and its History row.
void addList(TestDataFolder &folder, const QList<Person> &people);
TransferStructure structure(TestDataFolder &folder, int code, TransferKind kind);
QByteArray readFile(const QString &path);
QStringList filesIn(const QString &folder);   // the files' names, sorted

// Opens the transfer window on the first list with every employee chosen, the structure of
// that code and the destination folder, and presses send; inFormat runs in the format window
// that opens. False when none opened.
bool sendEveryone(TestDataFolder &folder, int structureCode, const QString &destination, const std::function<void(QWidget *)> &inFormat);
// Presses OK in a format window, and Exit when a refusal left it open.
void pressOk(QWidget *format);

} // namespace TransferFixture
