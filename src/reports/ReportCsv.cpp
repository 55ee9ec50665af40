#include "reports/ReportCsv.h"

#include "reports/ReportDocument.h"
#include "reports/ReportTotals.h"
#include "reports/SavedReportFile.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <algorithm>

namespace {

QString field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void appendLine(QString &out, const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &text : fields)
        written << field(text);
    out += written.join(u',');
    out += QStringLiteral("\r\n");
}

// Values stacked in one cell of each column: the most any row holds, or the title lines when
// there are no rows.
std::vector<int> lineCounts(const ReportDocument &document)
{
    std::vector<int> counts(document.columns.size(), 0);
    for (const ReportDocument::Row &row : document.rows)
        for (size_t column = 0; column < counts.size() && column < row.size(); ++column)
            counts[column] = std::max(counts[column], int(row[column].size()));
    for (size_t column = 0; column < counts.size(); ++column)
        if (counts[column] == 0)
            counts[column] = std::max(1, int(document.columns[column].titles.size()));
    return counts;
}

} // namespace

namespace ReportCsv {

QByteArray content(const ReportDocument &document)
{
    const std::vector<int> counts = lineCounts(document);
    QString out;
    QStringList heading;
    for (size_t column = 0; column < counts.size(); ++column) {
        const QStringList &titles = document.columns[column].titles;
        for (int line = 0; line < counts[column]; ++line) {
            // a heading of more lines than values goes whole over the last value
            if (line == counts[column] - 1 && titles.size() > counts[column])
                heading << titles.mid(line).join(u' ').trimmed();
            else
                heading << titles.value(line);
        }
    }
    appendLine(out, heading);
    for (const ReportDocument::Row &row : document.rows) {
        QStringList values;
        for (size_t column = 0; column < counts.size(); ++column)
            for (int line = 0; line < counts[column]; ++line)
                values << (column < row.size() && size_t(line) < row[column].size() ? row[column][size_t(line)].text
                                                                                      : QString());
        appendLine(out, values);
    }
    const std::vector<QStringList> totals = ReportTotals::columnTotals(document);
    QStringList totalsRow;
    for (size_t column = 0; column < counts.size(); ++column)
        for (int line = 0; line < counts[column]; ++line) {
            if (int(column) < document.totalsLabelColumns)
                totalsRow << (column == 0 && line == 0 ? document.totalsLabel : QString());
            else
                totalsRow << totals[column].value(line);
        }
    appendLine(out, totalsRow);
    for (const ReportDocument::Caption &total : document.endTotals)
        appendLine(out, {total.label.trimmed(), total.value});
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

bool write(const ReportDocument &document, const QString &path, QString *error)
{
    const QByteArray bytes = content(document);
    return SavedReportFile::replace(path, [&](const QString &temporary) {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
    }, error);
}

} // namespace ReportCsv
