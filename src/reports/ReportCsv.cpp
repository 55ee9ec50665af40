#include "reports/ReportCsv.h"

#include "reports/ReportDocument.h"
#include "reports/ReportTotals.h"
#include "reports/SavedReportFile.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace {

QString quoted(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString inner = text;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// A text a spreadsheet would take for a formula (=, +, -, @, or a tab or return in front)
// gets an apostrophe in front. A plain number stays as it is, and so does a lone "-", the
// register's "nothing here".
QString guardedText(const QString &text)
{
    if (text.isEmpty() || text == QStringLiteral("-") || Amount::parse(text))
        return text;
    static const QString starts = QStringLiteral("=+-@\t\r");
    return starts.contains(text.front()) ? u'\'' + text : text;
}

QString figureOrBlank(const std::optional<Amount> &amount)
{
    return amount ? amount->toString() : QString();
}

QString valueField(const ReportValue &value)
{
    if (value.amount)
        return figureOrBlank(value.amount);
    // A formula whose value is the identifier's text: the only form both Calc and Excel keep
    // as text on opening. A quote inside could end the string, so such a text is left plain.
    if (value.identifier && !value.text.isEmpty() && !value.text.contains(u'"') && !value.text.contains(u'\n')
        && !value.text.contains(u'\r'))
        return QStringLiteral("=\"") + value.text + u'"';
    return guardedText(value.text);
}

// Fields already in their final form (guarded, or our own identifier formulas).
void appendLine(QString &out, const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &text : fields)
        written << quoted(text);
    out += written.join(u',');
    out += QString::fromLatin1(ReportCsv::lineEnd());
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
                heading << guardedText(titles.mid(line).join(u' ').trimmed());
            else
                heading << guardedText(titles.value(line));
        }
    }
    const qsizetype width = heading.size();
    appendLine(out, heading);
    for (const ReportDocument::Row &row : document.rows) {
        QStringList values;
        for (size_t column = 0; column < counts.size(); ++column)
            for (int line = 0; line < counts[column]; ++line)
                values << (column < row.size() && size_t(line) < row[column].size()
                               ? valueField(row[column][size_t(line)])
                               : QString());
        appendLine(out, values);
    }
    // The column totals stand under their columns, the caption in the first column.
    const std::vector<std::vector<std::optional<Amount>>> totals = ReportTotals::columnAmounts(document);
    QStringList totalsRow;
    for (size_t column = 0; column < counts.size(); ++column)
        for (int line = 0; line < counts[column]; ++line) {
            if (int(column) < document.totalsLabelColumns)
                totalsRow << (column == 0 && line == 0 ? guardedText(document.totalsLabel) : QString());
            else
                totalsRow << (size_t(line) < totals[column].size() ? figureOrBlank(totals[column][size_t(line)])
                                                                   : QString());
        }
    appendLine(out, totalsRow);
    // An end total is no column's: its caption in the first column, its figure beside it.
    for (const ReportDocument::Caption &total : document.endTotals) {
        QStringList line(std::max<qsizetype>(width, 2));
        line[0] = guardedText(total.label.trimmed());
        line[1] = total.amount ? figureOrBlank(total.amount) : guardedText(total.value);
        appendLine(out, line);
    }
    return byteOrderMark() + out.toUtf8();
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

QByteArray byteOrderMark()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

QByteArray lineEnd()
{
    return QByteArrayLiteral("\r\n");
}

QString textField(const QString &text)
{
    return quoted(guardedText(text));
}

QString amountField(Amount amount)
{
    return amount.toString();
}

} // namespace ReportCsv
