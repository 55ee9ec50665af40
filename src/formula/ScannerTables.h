#pragma once

#include <array>
#include <cstdint>

class Database;

// The formula scanner's state machine as stored in the base database: for a character
// class c (1..10) read in state s (1..10), the next state and the action to perform.
class ScannerTables
{
public:
    static constexpr int Size = 10;
    static constexpr int StartState = 1;
    static constexpr int EndState = 7;
    static constexpr int ErrorState = 9;

    // Rows 1..10 of NextState, CurJob and ErrorCode in stored order, fields 1..10.
    static ScannerTables load(Database &base);

    // A next state outside 1..10 reads as the error state, so a damaged table cannot
    // send the scanner outside its tables.
    int next(int cls, int state) const { return m_next[cls - 1][state - 1]; }
    int action(int cls, int state) const { return m_action[cls - 1][state - 1]; }
    int errorCode(int cls, int state) const { return m_errorCode[cls - 1][state - 1]; }

    void set(int cls, int state, int next, int action);

private:
    using Grid = std::array<std::array<int16_t, Size>, Size>;
    Grid m_next{};
    Grid m_action{};
    Grid m_errorCode{};
};
