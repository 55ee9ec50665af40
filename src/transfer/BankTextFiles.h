#pragma once

#include "transfer/BankRows.h"
#include "transfer/BankSettings.h"
#include "transfer/RunDate.h"

#include <QByteArray>
#include <optional>

// The fixed-length text files of Bank Tejarat (TRANS.DAT), Bank Mellat (MELLAT….PAY) and
// Bank Melli's SIBA (SIBA.DAT): records of digits and blanks ending in CR LF. The rows are
// checked already (BankRows); a count or total that needs more digits than its field gives
// no file.
namespace BankTextFiles {

constexpr int TejaratAccountWidth = 10;
constexpr int TejaratAmountWidth = 13;
constexpr int MellatAccountWidth = 10;
constexpr int MellatAmountWidth = 15;
constexpr int SibaAccountWidth = 13;
constexpr int SibaAmountWidth = 15;

QByteArray tejarat(const std::vector<BankRow> &rows, const RunDate &date);
std::optional<QByteArray> mellat(const std::vector<BankRow> &rows);
std::optional<QByteArray> siba(const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date);

// The exact sum of the amounts; empty when it overflows.
std::optional<Amount> total(const std::vector<BankRow> &rows);

QString mellatFileName(const RunDate &date);                       // MELLAT10205.PAY
QString mellatMediumName(int listYear, int listMonth);             // FL010230.Pay
QString sibaMediumName(const BankSettings &settings, int listMonth); // 01230045.02
// A SIBA header code: the numeric value of the first four characters, four digits.
QByteArray sibaCode(const QString &setting);

} // namespace BankTextFiles
