#pragma once

#include "reports/ReportDocument.h"

#include <QPageLayout>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Database;
struct PrintContext;

// A run of payslips ready to print: one band per row of Fish_RPT, in their order.
struct Payslips
{
    ReportDocument document;
    QString layoutName;                                    // FishRTP, FishRTP2 or FishRTP2_132
    std::optional<QPageLayout::Orientation> orientation;   // none: leave the printer's as it is
    std::vector<int64_t> employeeCodes;                    // HandyCode of each band

    // The payslip of one band alone, as a document of its own.
    ReportDocument single(size_t band) const;
};

// Builds the payslips of the rows in Fish_RPT with a payslip definition: the layout the
// definition's widths call for, the month's column titles over the slots, the loan and
// savings types over the balances, the organisation, and the print context's period and background.
class PayslipReport
{
public:
    struct Definition
    {
        int number = 0;
        bool print132 = false;
        QString motto;
        std::array<int, 32> earnings{};     // HF1..HF32: column positions, 0 for an empty slot
        std::array<int, 24> deductions{};   // HS1..HS24

        int earningsWidth() const;     // the last slot in use, 0 for none
        int deductionsWidth() const;
    };

    // The definition with this number (never looked up by its name); none when there is none.
    static std::optional<Definition> readDefinition(Database &base, int number);

    // None when the definition does not exist or a table could not be read (the cause in
    // *error); the caller tells the clerk that printing is not possible.
    static std::optional<Payslips> build(Database &base, Database &month, int definitionNumber,
                                         const PrintContext &print, QString *error = nullptr);
};
