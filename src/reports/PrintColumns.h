#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Database;

// Which list columns a report or payslip definition prints, by column position (0: none).
struct PrintColumns
{
    struct Entry
    {
        int64_t number = 0;   // AutoNumber
        QString name;         // right-trimmed
    };

    std::array<int, 32> partOne{};   // HF1..HF32
    std::array<int, 24> partTwo{};   // HS1..HS24
    int partSum1 = 0;
    int partSum2 = 0;
    int remained = 0;
    std::array<int, 4> endSums{};   // EndSumV1..4 of a report; a payslip has none

    // The definitions of REPORT or Fish_Def in the order of their numbers.
    static std::vector<Entry> list(Database &base, const QString &table);
    // The columns of one definition; all 0 when there is no such row.
    static PrintColumns read(Database &base, const QString &table, int64_t number);
};
