#pragma once

// Ordinals of the reference-list row, the same in the base database and every month file.
namespace RefListLayout {

constexpr int ColumnCount = 200;
constexpr int LoanSlots = 7;
constexpr int AutoCode = 0;
constexpr int HandyCode = 1;
constexpr int FirstColumn = 5;        // column position p is at ordinal p + 4
constexpr int FirstRemainder = 205;   // loan slot k at 205 + k
constexpr int FirstGrant = 212;       // loan slot k at 212 + k
constexpr int Enabled = 219;
constexpr int FieldCount = 220;
constexpr int DaysPosition = 191;     // worked days of the month, prorates decree constants

constexpr int ordinalOfColumn(int position) { return position + 4; }
constexpr int ordinalOfRemainder(int slot) { return FirstRemainder + slot; }
constexpr int ordinalOfGrant(int slot) { return FirstGrant + slot; }

} // namespace RefListLayout
