#pragma once

#include "payroll/ListEntry.h"
#include "transfer/RunDate.h"
#include "transfer/TransferEmployee.h"
#include "transfer/TransferDestination.h"
#include "transfer/TransferStructures.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <vector>

class DataPaths;
class DiskRequests;
class Messages;
class TAVIL_WINTODOS;

// One transfer: the chosen employees of a monthly list written in the structure's format into
// DATA/BANK and delivered to the destination. Nothing a bank could pick up is written unless
// the whole run can be: bad amounts or accounts refuse it, each file is written under a
// temporary name and renamed, and the clerk reads every employee that was skipped.
class TransferRun
{
public:
    TransferRun(const DataPaths &paths, Messages &messages, const TAVIL_WINTODOS &converter, const RunDate &today);

    using Progress = std::function<void(int64_t done, int64_t total)>;

    // True when the files were written and delivered. For the removable medium, requests asks
    // the clerk for an empty one first (a cancel leaves the files in DATA/BANK). progress
    // counts the files written into DATA/BANK and then those delivered.
    bool run(const ListEntry &list, const TransferStructure &structure, const std::vector<uint32_t> &chosen,
             const TransferDestination &destination, DiskRequests *requests = nullptr, const Progress &progress = {});

    // A built file: its name in DATA/BANK, its name at the destination, its bytes.
    struct OutputFile
    {
        QString bankName;
        QString deliveredName;
        QByteArray bytes;
    };
    // The files of a run, built without writing; empty with the refusal shown when the run
    // cannot go on. Public for the tests of each format.
    std::vector<OutputFile> build(const ListEntry &list, const TransferStructure &structure, const std::vector<uint32_t> &chosen,
                                  bool removableMedium);

private:
    std::vector<OutputFile> bankFiles(const TransferStructure &structure, const std::vector<TransferEmployee> &employees,
                                      const ListEntry &list, bool removableMedium);
    std::vector<OutputFile> insuranceFiles(const TransferStructure &structure, const std::vector<TransferEmployee> &employees,
                                           const ListEntry &list);
    bool deliver(const TransferStructure &structure, const std::vector<OutputFile> &files, const TransferDestination &destination,
                 DiskRequests *requests, const Progress &progress);
    void refuse(const QString &heading, const QStringList &lines);

    const DataPaths &m_paths;
    Messages &m_messages;
    const TAVIL_WINTODOS &m_converter;
    RunDate m_today;
};
