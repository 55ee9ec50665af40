/*
 * Reads a DBF file through two outside programs and parses what they print into a Reading of field
 * descriptions and records. run() starts a process and waits up to 30 seconds. It fills the error
 * text on a timeout, a crash or a nonzero exit code, and copies standard output only on success.
 * python() passes an embedded script that prints F lines for fields and R lines of hex values.
 * dbview() runs dbview twice, once for the structure and once for the rows, which are split on
 * byte 0x01.
 */
#include "ExternalDbfReaders.h"

#include <QProcess>

namespace {

// Every value printed as hex of its bytes so Persian DOS codes survive the pipe: text through
// cp437 (which holds every byte), numbers as their decimal text, dates as yyyymmdd, logicals T/F.
const char *PythonScript = R"(
import dbf, sys
t = dbf.Table(sys.argv[1], codepage='cp437')
t.open()
for n in t.field_names:
    i = t.field_info(n)
    print('F', n.upper(), chr(i[0]), i[1], i[2])
for r in t:
    vals = []
    for n in t.field_names:
        v = r[n]
        kind = chr(t.field_info(n)[0])
        if v is None:
            s = b''
        elif kind == 'C':
            s = v.strip().encode('cp437')
        elif kind == 'N':
            s = (('%.' + str(t.field_info(n)[2]) + 'f') % v).encode()
        elif kind == 'D':
            s = v.strftime('%Y%m%d').encode()
        elif kind == 'L':
            s = b'T' if v else b'F'
        vals.append(s.hex())
    print('R', ' '.join(v if v else '-' for v in vals))
)";

// out is written only on success. On failure it keeps whatever it held.
ExternalDbfReaders::Reading run(const QString &program, const QStringList &arguments, QByteArray *out)
{
    ExternalDbfReaders::Reading reading;
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not start. The error then carries
    // whatever standard error holds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        reading.error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return reading;
    }
    *out = process.readAllStandardOutput();
    reading.ok = true;
    return reading;
}

} // namespace

namespace ExternalDbfReaders {

Reading python(const QString &path)
{
    QByteArray out;
    Reading reading = run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(PythonScript), path}, &out);
    if (!reading.ok)
        return reading;
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // An F line must split into exactly five tokens: tag, name, type letter, width and
        // decimals. Anything else is ignored, including the empty piece left after the final
        // newline.
        if (parts.value(0) == "F" && parts.size() == 5) {
            reading.fields.append({parts[1], parts[2].at(0), parts[3].toInt(), parts[4].toInt()});
        } else if (parts.value(0) == "R") {
            QList<QByteArray> values;
            for (int i = 1; i < parts.size(); ++i)
                values.append(parts[i] == "-" ? QByteArray() : QByteArray::fromHex(parts[i]));
            reading.records.append(values);
        }
    }
    return reading;
}

Reading dbview(const QString &path)
{
    QByteArray structure;
    Reading reading = run(QStringLiteral("dbview"), {QStringLiteral("-e"), QStringLiteral("-o"), QStringLiteral("-r"), path}, &structure);
    if (!reading.ok)
        return reading;
    // "Name  <tab>  C<tab>   10<tab>    0" after one heading line
    QList<Field> fields;
    // The first line is a heading. simplified() collapses the tabs and runs of spaces, so a field
    // line splits into exactly four tokens.
    for (const QByteArray &line : structure.split('\n').mid(1)) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 4)
            fields.append({parts[0], parts[1].at(0), parts[2].toInt(), parts[3].toInt()});
    }
    // one record per line, fields separated by a byte that no value holds
    QByteArray rows;
    // This second run replaces reading. The fields parsed above are kept in a local and stored
    // only once the rows were read too, so a failed run returns no fields.
    reading = run(QStringLiteral("dbview"), {QStringLiteral("-b"), QStringLiteral("-t"), QStringLiteral("-d"), QStringLiteral("\x01"), path}, &rows);
    if (!reading.ok)
        return reading;
    reading.fields = fields;
    for (const QByteArray &line : rows.split('\n')) {
        // Skips blank lines, such as the one after the last newline.
        if (line.isEmpty())
            continue;
        QList<QByteArray> values = line.split('\x01');
        if (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();   // the line ends with the delimiter
        for (QByteArray &v : values)
            v = v.trimmed();
        reading.records.append(values);
    }
    return reading;
}

} // namespace ExternalDbfReaders
