#pragma once

// The rows the printing benchmarks share: the machine's load and cores, and how long the same
// pages take written as two halves at once, each on a thread of its own. The halves are the
// ceiling of writing parts in parallel and joining them; each half embeds its own fonts, so
// their sizes add up to more than the one file's.
#include "reports/ReportDocument.h"
#include "reports/ReportPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <thread>

inline void printMachineRows()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray average = load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("unknown");
    std::printf("cores: %d, load average: %s\n", QThread::idealThreadCount(), average.constData());
}

// Processor time of the whole process, every thread: on a machine whose cores are busy with
// other work, the time the clock shows says little, this says what the work cost.
inline double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

inline double megabytes(const QString &path)
{
    return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

// Writes pages 1..pages/2 and the rest into two files at once; prints the time against one
// file's, the processor time and the sizes.
inline void printTwoHalvesRow(const ReportDocument &document, int pages, const QDir &dir, double oneFile)
{
    if (pages < 2)
        return;
    const QString first = dir.filePath(QStringLiteral("half1.pdf")), second = dir.filePath(QStringLiteral("half2.pdf"));
    bool firstWritten = false, secondWritten = false;
    QElapsedTimer timer;
    timer.start();
    const double processorBefore = processorSeconds();
    std::thread other([&] { secondWritten = ReportPdf::write(document, second, nullptr, nullptr, PageSpan{pages / 2 + 1}); });
    firstWritten = ReportPdf::write(document, first, nullptr, nullptr, PageSpan{1, pages / 2});
    other.join();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double processor = processorSeconds() - processorBefore;
    if (!firstWritten || !secondWritten) {
        std::printf("two halves at once: not written\n");
        return;
    }
    std::printf("two halves at once: %.2f s (%.2f of one file), processor %.2f s, %.1f + %.1f MB\n", seconds,
                seconds / oneFile, processor, megabytes(first), megabytes(second));
}
