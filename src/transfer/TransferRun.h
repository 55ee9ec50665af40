#pragma once

#include "common/Progress.h"
#include "payroll/ListEntry.h"
#include "transfer/FileSetWriter.h"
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
// the whole run can be: unusable settings, bad amounts or accounts refuse it, the files of a
// run are written as a set (FileSetWriter), and the clerk reads every employee that was skipped.
class TransferRun
{
public:
    TransferRun(const DataPaths &paths, Messages &messages, const TAVIL_WINTODOS &converter, const RunDate &today);

    // True when the files were written and delivered. For the removable medium, requests asks
    // the clerk for an empty one first (a cancel leaves the files in DATA/BANK). progress
    // counts the files written into DATA/BANK and then those delivered.
    bool run(const ListEntry &list, const TransferStructure &structure, const std::vector<uint32_t> &chosen,
             const TransferDestination &destination, DiskRequests *requests = nullptr, const Progress &progress = {});

    // The employees written by the last run that delivered; 0 when it did not.
    int written() const { return m_written; }
    // How the files are put in place; a test passes a writer whose renames fail.
    void useWriter(FileSetWriter writer) { m_writer = std::move(writer); }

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
                 DiskRequests *requests, const std::function<void()> &step);
    void refuse(const QString &heading, const QStringList &lines);

    const DataPaths &m_paths;
    Messages &m_messages;
    const TAVIL_WINTODOS &m_converter;
    RunDate m_today;
    FileSetWriter m_writer;
    int m_written = 0;
};
