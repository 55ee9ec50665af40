#pragma once

#include "reports/ListLayouts.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Database;

// One REPORT row as the printing reads it; empty column numbers read as 0.
struct ReportDefinitionRow
{
    QString name;
    QString title;
    bool listDate = false;
    bool reportDate = false;
    bool idNumber = false;
    bool details = false;
    bool twoParts = false;
    bool wide132 = false;
    QString titlePart1;
    QString titlePart2;
    int partSum1 = 0;
    int partSum2 = 0;
    int remained = 0;
    std::array<int, 32> hf{};
    std::array<int, 24> hs{};
    std::array<QString, 4> signatoryPosts;   // ENDT1..4
    std::array<QString, 4> signatoryNames;   // ENDN1..4
    std::array<QString, 4> endSumCaptions;   // EndSumT1..4
    std::array<int, 4> endSumColumns{};      // EndSumV1..4

    // The definition numbered so (AutoNumber); empty when there is none. Throws StorageError.
    static std::optional<ReportDefinitionRow> read(Database &base, int64_t number);
    ListLayouts::Shape shape() const;
};
