/*
 * Parses the admin tool's command line and hands it to one row of a command table. runCommandLine
 * handles --help, --version and a leading --data DIR, finds the named Command in all(), and lets
 * that command's accepts predicate vet the remaining words before it runs. For commands that need
 * the data folder it first takes the folder lock, tidies leftovers through Session::takeFolder,
 * checks that the base database exists and refuses a newer schema. Backup, restore and verify of
 * single files are handled here; the "all" forms go to FolderCommands. Three known exception types
 * become exit codes 2 or 3.
 */
#include "AdminCommands.h"

#include "CycleCommands.h"
#include "ExportCommand.h"
#include "FolderCommands.h"
#include "ReportCommand.h"
#include "TerminalProgress.h"
#include "TransferCommand.h"
#include "backup/BackupAbout.h"
#include "backup/BackupFailure.h"
#include "backup/BackupFileCheck.h"
#include "backup/BackupTexts.h"
#include "backup/HardDiskCopy.h"
#include "common/ProgramVersion.h"
#include "payroll/HistoryStore.h"
#include "storage/Database.h"
#include "storage/DataFolderInstaller.h"
#include "shell/Session.h"
#include "storage/DataFolderLock.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace AdminCommands {

namespace {

// One stream on stdout for the whole run, kept as a function-local static so every write from this
// file goes through the same buffer; Qt::endl flushes it at each line.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The same for stderr, where help and usage lines go when the command line is wrong.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// "base" or "YEAR MONTH", then at most one path; nothing when the words do not fit.
std::optional<std::pair<BackupItem, QString>> itemAndPath(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    BackupItem item;
    // used counts the words that name the item, and the optional path is the word right after
    // them; value() gives an empty string when that word is absent, so {"base"} yields the base
    // item with an empty path.
    int used = 1;
    if (arguments[0] != QStringLiteral("base")) {
        bool yearOk = false;
        bool monthOk = false;
        const int year = arguments[0].toInt(&yearOk);
        const int month = arguments.value(1).toInt(&monthOk);
        if (!yearOk || !monthOk || year < 1 || month < 1 || month > 12)
            return std::nullopt;
        item = BackupItem::monthList(year, month);
        used = 2;
    }
    // Example: "2024 3 /x" gives used 2 and size 3, so it is accepted with path /x; a fourth word
    // makes size 4 > 3 and the words are refused.
    if (arguments.size() > used + 1)
        return std::nullopt;
    return std::make_pair(item, arguments.value(used));
}

bool inHistory(const DataPaths &paths, const BackupItem &item)
{
    // Opens the base database read-only and answers whether any History entry has the item's year
    // and month.
    Database base(paths.baseDatabase(), Database::Mode::ReadOnly);
    const std::vector<ListEntry> lists = HistoryStore::entries(base);
    return std::any_of(lists.begin(), lists.end(), [&item](const ListEntry &list) {
        return list.Year == item.year && list.Month == item.month;
    });
}

// A folder given for a backup's place takes the usual file name inside it.
QString placeOf(const QString &given, const QString &usual)
{
    // An empty given path falls back to the usual place. An existing folder keeps the usual file
    // name, so a folder /mnt/usb and a usual path ending in NAME give /mnt/usb/NAME. Anything else
    // is taken as the file itself.
    if (given.isEmpty())
        return usual;
    if (QFileInfo(given).isDir())
        return given + u'/' + QFileInfo(usual).fileName();
    return given;
}

int backup(const DataPaths &paths, const QStringList &arguments)
{
    // The table's accepts has run namesAnItem on these same words, so the optional always holds a
    // value here.
    const auto [item, given] = *itemAndPath(arguments);
    const QString target = HardDiskCopy::backupTarget(given, item, paths);
    TerminalProgress progress;
    // The written file is described by BackupAbout, and its progress is shown on the terminal
    // while it is copied.
    HardDiskCopy::backupFile(item.livePath(paths), target, BackupAbout::describing(item, paths),
                             progress.callback());
    out() << "backup written: " << target << Qt::endl;
    return Ok;
}

const QString ForceWord = QStringLiteral("--force");

int restore(const DataPaths &paths, const QStringList &words)
{
    // The words are copied so that --force can be taken out wherever it stands before the item and
    // path are read.
    QStringList arguments = words;
    // what the window asks before a doubtful restore, the command line takes only when told
    const bool force = arguments.removeAll(ForceWord) > 0;
    // namesAnItemToRestore accepted these words with --force removed, so the optional holds a
    // value.
    const auto [item, given] = *itemAndPath(arguments);
    // With no SOURCE the item's default hard-disk copy is read; a folder given as SOURCE takes
    // that copy's file name.
    const QString from = placeOf(given, item.hardDiskCopy(paths));
    const QString live = item.livePath(paths);
    // The check runs before any restore step, so a refused month leaves the live file untouched
    // and the command exits 3.
    if (item.kind == BackupItem::Kind::Month && !inHistory(paths, item)) {
        // the program removes a month file that History does not name
        err() << "no monthly list " << item.year << '/' << item.month << " in History" << Qt::endl;
        return Failed;
    }
    TerminalProgress progress;
    HardDiskCopy::RestoreOptions options;
    options.progress = progress.callback();
    // HardDiskCopy::restore passes its doubt as question text. With --force the question is echoed
    // with the word and the answer is true; without it a hint naming the word is printed and the
    // answer is false.
    options.confirm = [force](const QString &question) {
        if (force)
            err() << question << ' ' << ForceWord << Qt::endl;
        else
            err() << QStringLiteral("براي بازيابي با وجود اين موارد، فرمان را با %1 بدهيد.").arg(ForceWord) << Qt::endl;
        return force;
    };
    // Any BackupFailure or StorageError thrown from here is turned into exit code 3 by
    // runCommandLine.
    HardDiskCopy::restore(from, item, paths, nullptr, options);
    // keptBeforeRestore names the copy under which the replaced live file was kept.
    out() << "restored: " << live << " from " << from << "\nthe replaced file is kept as "
          << HardDiskCopy::keptBeforeRestore(live) << Qt::endl;
    return Ok;
}

int verify(const DataPaths &, const QStringList &arguments)
{
    // arguments[0] exists because oneFile accepted exactly one word. An empty kind means the file
    // was not recognised, and its problem text fails the command.
    const BackupFileCheck::Verdict verdict = BackupFileCheck::examine(arguments[0]);
    if (!verdict.kind) {
        err() << verdict.problem << Qt::endl;
        return Failed;
    }
    bool recorded = false;
    // A non-empty text from digestProblem fails the command with exit 3, even when the file's kind
    // was recognised.
    const QString changed = BackupFileCheck::digestProblem(arguments[0], &recorded);
    if (!changed.isEmpty()) {
        err() << changed << Qt::endl;
        return Failed;
    }
    out() << arguments[0] << ": sound, " << (*verdict.kind == BackupItem::Kind::Base ? "base database" : "monthly list")
          << Qt::endl;
    QString ignored;
    // The reason read() gives is dropped. With no readable description the command still exits 0,
    // but NoDigest is printed on stderr.
    if (const auto about = BackupAbout::read(arguments[0], &ignored))
        out() << about->describe() << Qt::endl;
    else
        err() << BackupTexts::NoDigest << Qt::endl;
    return Ok;
}

int init(const DataPaths &paths, const QStringList &)
{
    // ensureInstalled answers whether it installed anything, and either answer exits 0. init has
    // needsDataFolder false, so it runs with no lock and with no base database present.
    const bool installed = DataFolderInstaller(paths).ensureInstalled();
    out() << (installed ? "data folder installed: " : "data folder already there: ") << paths.root() << Qt::endl;
    return Ok;
}

bool namesAnItem(const QStringList &arguments)
{
    return itemAndPath(arguments).has_value();
}

bool namesAnItemToRestore(const QStringList &arguments)
{
    QStringList rest = arguments;
    // At most one --force is tolerated, so "base --force --force" is refused; the other words are
    // then read as for backup.
    return rest.removeAll(ForceWord) <= 1 && itemAndPath(rest).has_value();
}

bool oneFile(const QStringList &arguments)
{
    return arguments.size() == 1;
}

bool nothing(const QStringList &arguments)
{
    return arguments.isEmpty();
}

} // namespace

// A new command is one row here and one entry in packaging/dolvira-admin.1.
const std::vector<Command> &all()
{
    // Each row gives the name, the usage words, the description, needsDataFolder, accepts and run,
    // in that order. The backup and restore rows pick the "all" form by the same first word in
    // both predicates, so each run half only sees words that its own accepts approved. The row
    // order is the order shown in the help.
    static const std::vector<Command> commands = {
        {QStringLiteral("init"), {}, QStringLiteral("install a new data folder (nothing is changed in one that exists)"), false, nothing, init},
        {QStringLiteral("backup"), QStringLiteral("base|YEAR MONTH [DEST] | all [DEST] [--keep N]"),
         QStringLiteral("back up the base database or one monthly list (default DATA/BACK; DEST a file or a folder);\n"
                        "      all: the whole data folder into one checked archive (sqlite3 -A opens it), by default a new\n"
                        "      dated generation in DATA/BACK, the oldest beyond N (kept as the setting, default 10) removed"),
         true, [](const QStringList &a) { return FolderCommands::isAll(a) ? FolderCommands::acceptsBackupAll(a) : namesAnItem(a); },
         [](const DataPaths &p, const QStringList &a) { return FolderCommands::isAll(a) ? FolderCommands::backupAll(p, a) : backup(p, a); }},
        {QStringLiteral("restore"), QStringLiteral("base|YEAR MONTH [SOURCE] [--force] | all SOURCE"),
         QStringLiteral("restore from a checked backup (default DATA/BACK); the replaced file is kept as *.before-restore.\n"
                        "      A backup with no digest, of another organisation or month, or older than lists present is\n"
                        "      refused unless --force is given.\n"
                        "      all: the whole data folder from an archive (a path, or a name listed by backups) after every\n"
                        "      digest is checked; the replaced folder is kept as DATA.before-restore-DATE, DATA/BACK moves across"),
         true, [](const QStringList &a) { return FolderCommands::isAll(a) ? FolderCommands::acceptsRestoreAll(a) : namesAnItemToRestore(a); },
         [](const DataPaths &p, const QStringList &a) { return FolderCommands::isAll(a) ? FolderCommands::restoreAll(p, a) : restore(p, a); }},
        {QStringLiteral("backups"), {}, QStringLiteral("list the whole-folder backups in DATA/BACK, newest first: date, size, lists, employees"),
         true, nothing, FolderCommands::listBackups},
        {QStringLiteral("verify"), QStringLiteral("FILE"), QStringLiteral("check that FILE is a sound base database or monthly list, with the digest written beside it"), false, oneFile, verify},
        {QStringLiteral("demo"), QStringLiteral("N|office"),
         QStringLiteral("fill a new data folder with a synthetic organisation of N employees, with loans; or, with office,\n"
                        "      a small office with report and payslip definitions, totals, loans, accounts and a first list"),
         true, CycleCommands::employeeCount,
         CycleCommands::demo},
        {QStringLiteral("create-list"), QStringLiteral("YEAR MONTH [DAY]"),
         QStringLiteral("create the monthly list of YEAR/MONTH (DAY 1-30, default 30), posting the last list's loans;\n"
                        "      as the window allows: from the month after the last list (or from this month when there is none),\n"
                        "      and in any year no month number below that month's"),
         true,
         CycleCommands::yearAndMonth, CycleCommands::createList},
        {QStringLiteral("recalc"), {}, QStringLiteral("recalculate every employee of the last list"), true, nothing, CycleCommands::recalc},
        {QStringLiteral("delete-last-list"), {}, QStringLiteral("delete the last monthly list, reversing its loan posting"), true, nothing,
         CycleCommands::deleteLastList},
        {QStringLiteral("check"), {}, QStringLiteral("check the base database, History and every month file"), true, nothing,
         CycleCommands::check},
        {QStringLiteral("transfer"), QStringLiteral("STRUCTCODE YEAR MONTH DEST [--medium] [--all|--handy N,N,...]"),
         QStringLiteral("write the bank or insurance files of structure STRUCTCODE for the list YEAR/MONTH into the folder DEST,\n"
                        "      for every employee of the list (the default) or the numbers given, as the transfer window does;\n"
                        "      --medium: DEST is the removable medium (the diskette's folder), which must be empty"),
         true, TransferCommand::accepts, TransferCommand::run},
        {QStringLiteral("report"), QStringLiteral("DEFINITION YEAR MONTH OUT [--to YEAR MONTH] [--no-figures] [--handy N,N,...]"),
         QStringLiteral("write report DEFINITION over the list YEAR/MONTH (or summed up to --to YEAR MONTH) into OUT,\n"
                        "      a PDF file, or CSV when OUT ends in .csv, for every employee or the numbers given, as the printing windows do"),
         true, ReportCommand::accepts, ReportCommand::run},
        {QStringLiteral("payslips"), QStringLiteral("DEFINITION YEAR MONTH OUT [--each] [--handy N,N,...]"),
         QStringLiteral("write the payslips of definition DEFINITION for the list YEAR/MONTH into the PDF file OUT,\n"
                        "      or with --each one PDF per employee (CODE.pdf) into the folder OUT, as the payslip window does"),
         true, ReportCommand::acceptsPayslips, ReportCommand::runPayslips},
        {QStringLiteral("export-list"), QStringLiteral("YEAR MONTH FILE.csv"),
         QStringLiteral("write the whole list YEAR/MONTH into FILE.csv (UTF-8): a heading, then one line per employee by\n"
                        "      employee number with the identity fields and every column, amounts as plain numbers; the same\n"
                        "      bytes for the same list, so two data folders can be compared"),
         true, ExportCommand::accepts, ExportCommand::run},
    };
    return commands;
}

QString helpText()
{
    QString text = QStringLiteral("usage: dolvira-admin [--data DIR] COMMAND [ARGUMENTS]\n       dolvira-admin --version | --help\n\ncommands:\n");
    for (const Command &command : all())
        text += QStringLiteral("  %1 %2\n      %3\n").arg(command.name, command.arguments, command.description).replace(QStringLiteral(" \n"), QStringLiteral("\n"));
    text += QStringLiteral(
        "\nThe data folder is DIR, else $DOLVIRA_HOME, else the program's own; commands that use it\n"
        "refuse while dolvira runs on it.\n\n"
        "exit codes:\n  0  done\n  1  wrong command line\n  2  data folder missing or in use (locked)\n  3  the command failed\n");
    return text;
}

int runCommandLine(const QStringList &words)
{
    QStringList rest = words;
    QString root = DataPaths::defaultRoot();
    // --help, -h and --version are recognised only as the first word. After --data DIR they would
    // be looked up as command names, and the lookup would fail with usage.
    if (rest.value(0) == QStringLiteral("--help") || rest.value(0) == QStringLiteral("-h")) {
        out() << helpText();
        return Ok;
    }
    if (rest.value(0) == QStringLiteral("--version")) {
        out() << "dolvira-admin " << ProgramVersion::Text << Qt::endl;
        return Ok;
    }
    if (rest.value(0) == QStringLiteral("--data")) {
        // --data needs a following word; mid(2) then drops both words so that rest[0] is the
        // command name.
        if (rest.size() < 2) {
            err() << helpText();
            return Usage;
        }
        root = rest[1];
        rest = rest.mid(2);
    }
    // With no words the name is empty, no command matches, and the help goes to stderr with exit
    // 1.
    const QString name = rest.value(0);
    const auto found = std::find_if(all().begin(), all().end(), [&name](const Command &c) { return c.name == name; });
    if (found == all().end()) {
        err() << helpText();
        return Usage;
    }
    // accepts sees the words after the command name, and run later receives the same slice.
    if (!found->accepts(rest.mid(1))) {
        err() << "usage: dolvira-admin " << found->name << ' ' << found->arguments << Qt::endl;
        return Usage;
    }
    const DataPaths paths(root);
    try {
        // The lock lives in an optional so that commands without the data folder never take it.
        // Once emplaced, it is held until the try block is left, which covers the command's run.
        std::optional<DataFolderLock> lock;
        if (found->needsDataFolder) {
            // a whole-folder restore also brings back a data folder that is gone
            const bool restoringAll = found->name == QStringLiteral("restore") && FolderCommands::isAll(rest.mid(1));
            if (restoringAll)
                QDir().mkpath(paths.root());
            // With no root folder no lock is taken, and the missing base database then refuses the
            // command with exit 2.
            if (QFileInfo(paths.root()).isDir()) {
                lock.emplace(paths.lockFile());
                // the one lock of the run: a command's session opens under it
                const QString tidied = Session::takeFolder(*lock, paths);
                if (!tidied.isEmpty())
                    err() << tidied << Qt::endl;
            }
            // A whole-folder restore brings the base database back itself, so its absence is
            // allowed only then.
            if (!QFileInfo(paths.baseDatabase()).isFile() && !restoringAll) {
                err() << "no data folder at " << paths.root() << " (run: dolvira-admin init)" << Qt::endl;
                return DataFolderProblem;
            }
            // a folder a newer program wrote is not for this one, not even to back up; restoring
            // a whole backup over it is the way back
            if (!restoringAll)
                SchemaVersion::base().refuseNewer(paths.baseDatabase());
        }
        return found->run(paths, rest.mid(1));
    } catch (const StartupError &error) {
        err() << error.text() << Qt::endl;
        return DataFolderProblem;
    } catch (const BackupFailure &failure) {
        err() << failure.text() << Qt::endl;
        return Failed;
    } catch (const StorageError &failure) {
        err() << failure.message() << Qt::endl;
        return Failed;
    }
}

} // namespace AdminCommands
