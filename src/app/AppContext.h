#pragma once

#include <functional>

class DataLink;
struct DecreePrintData;
class QObject;
class FormulaEvaluator;
class Messages;
class WorkingState;

// What every window and operation is handed: the working state, the databases and the
// way to speak to the clerk.
struct AppContext
{
    WorkingState &state;
    DataLink &data;
    Messages &messages;
    FormulaEvaluator *evaluator = nullptr; // loaded at start-up from the base database
    // Opens the decree printout (app/DecreePrintData.h) over the window that asks, its owner;
    // set by the shell, empty without it.
    std::function<void(const DecreePrintData &decree, QObject *owner)> printDecree;
};
