/*
 * Exports one month's list as CSV. writeMonth finds the year and month among History's entries,
 * opens that month file read-only and hands its store to write(). write() streams the byte-order
 * mark, the heading and every row into a temporary file through SavedReportFile::replace. Rows
 * arrive grouped by code: CodeRun buffers each run of one code and sorts it, and BlockWriter
 * gathers the bytes into large unbuffered writes, throwing std::runtime_error on any failure.
 */
#include "reports/MonthListExport.h"

#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "reports/MonthListCsv.h"
#include "reports/ReportCsv.h"
#include "reports/SavedReportFile.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace {

const QString NoListText = QStringLiteral("ليست ماه %2 سال %1 وجود ندارد"); // there is no list of month … of year …
const QString NotReadText = QStringLiteral("فايل ليست ماه %2 سال %1 خوانده نشد:\n%3"); // the list's file was not read
const QString NotWrittenText = QStringLiteral("فايل %1 نوشته نشد و فايلي كه به اين نام بود دست نخورده ماند:\n%2"); // … not written; a file of that name is untouched

// Lines go out in blocks, not one system call each.
constexpr qsizetype BlockSize = 1 << 20;

class BlockWriter
{
public:
    explicit BlockWriter(const QString &path)
        : m_file(path)
    {
        // The file is opened unbuffered because batching is done here, in m_block.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            fail();
        // The extra space allows for the last line appended before a flush pushes the block past
        // BlockSize.
        m_block.reserve(BlockSize + 4096);
    }

    void append(const QByteArray &bytes)
    {
        m_block += bytes;
        // The flush happens only once the block reaches BlockSize, so a block may exceed it by the
        // last piece appended.
        if (m_block.size() >= BlockSize)
            flush();
    }

    void finish()
    {
        // There is no flushing destructor, so finish() is what writes the tail under BlockSize.
        // Closing then reports any deferred error.
        flush();
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            fail();
    }

private:
    void flush()
    {
        // A short write counts as failure, the same as an error.
        if (!m_block.isEmpty() && m_file.write(m_block) != m_block.size())
            fail();
        m_block.clear();
    }

    [[noreturn]] void fail() { throw std::runtime_error(m_file.errorString().toStdString()); }

    QFile m_file;
    QByteArray m_block;
};

// Rows of one code (never two in a list this program made) go in the order of their text, so
// that no engine's order among them shows in the file.
class CodeRun
{
public:
    explicit CodeRun(BlockWriter &out) : m_out(out) {}

    void add(int32_t code, QByteArray line)
    {
        // A change of code flushes the previous run. Because the code is compared only with the
        // last row added, rows must arrive grouped by code.
        if (!m_lines.empty() && code != m_code)
            flush();
        m_code = code;
        m_lines.push_back(std::move(line));
    }

    void flush()
    {
        // Lines are sorted bytewise on their whole text. Example: two rows with code 7 come out in
        // the order of their line bytes.
        if (m_lines.size() > 1)
            std::sort(m_lines.begin(), m_lines.end());
        for (const QByteArray &line : m_lines)
            m_out.append(line);
        m_lines.clear();
    }

private:
    BlockWriter &m_out;
    int32_t m_code = 0;
    std::vector<QByteArray> m_lines;
};

} // namespace

namespace MonthListExport {

bool write(MonthListStore &store, const QString &path, const Progress &progress, QString *error, int64_t *rows)
{
    // The total is counted before the walk and used only for progress.
    const int64_t total = store.rowCount();
    const std::vector<QString> titles = store.columnNames();
    int64_t done = 0;
    const bool written = SavedReportFile::replace(path, [&](const QString &temporary) {
        BlockWriter out(temporary);
        out.append(ReportCsv::byteOrderMark());
        out.append(MonthListCsv::heading(titles));
        CodeRun run(out);
        store.forEachRowByCode([&](const RefListRow &row) {
            run.add(row.HandyCode, MonthListCsv::line(row));
            ++done;
            // Progress is reported every 1024 rows and once more at the last row.
            if (progress && (done % 1024 == 0 || done == total))
                progress(done, total);
        });
        // This final flush is needed, or the last code's lines would never reach the writer.
        run.flush();
        out.finish();
    }, error);
    if (rows)
        *rows = written ? done : 0;
    return written;
}

Result writeMonth(DataLink &data, int year, int month, const QString &path, const Progress &progress)
{
    Result result;
    const std::vector<ListEntry> lists = HistoryStore::entries(data.base());
    // The first History entry for that year and month is used.
    const auto list = std::find_if(lists.begin(), lists.end(), [&](const ListEntry &entry) {
        return entry.Year == year && entry.Month == month;
    });
    if (list == lists.end()) {
        result.outcome = Result::Outcome::NoList;
        result.message = NoListText.arg(year).arg(month);
        return result;
    }
    std::optional<Database> file;
    // Only a failure to open is caught here; the outcome stays at its default of NotWritten.
    try {
        file.emplace(MonthFile::open(data.paths(), *list, Database::Mode::ReadOnly));
    } catch (const StorageError &failure) {
        result.message = NotReadText.arg(year).arg(month).arg(failure.message());
        return result;
    }
    MonthListStore store(*file);
    QString error;
    if (!write(store, path, progress, &error, &result.rows)) {
        result.message = NotWrittenText.arg(path, error);
        return result;
    }
    result.outcome = Result::Outcome::Written;
    return result;
}

} // namespace MonthListExport
