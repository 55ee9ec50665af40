#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The text of a PDF file as pdftotext reads it, letters as they are, with the direction
// marks pdftotext itself puts around every right-to-left and number run dropped; empty when
// it cannot be read.
inline QString pdfText(const QString &path, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    return text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
}
