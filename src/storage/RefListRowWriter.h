#pragma once

#include "storage/RefListRow.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

class Database;

// Inserts reference-list rows into a file on a thread of its own, so that building the next
// rows overlaps writing the last ones. Rows go in batches through a short queue, in the order
// given; the caller owns the file's transaction and must not use the file until finish().
class RefListRowWriter
{
public:
    explicit RefListRowWriter(Database &file);
    // Stops the thread; rows not yet written are dropped (the caller rolls back).
    ~RefListRowWriter();
    RefListRowWriter(const RefListRowWriter &) = delete;
    RefListRowWriter &operator=(const RefListRowWriter &) = delete;

    // Rethrows, here in the caller's thread, what stopped the writer.
    void add(RefListRow &&row);
    // Waits until every row is written; rethrows what stopped the writer.
    void finish();

private:
    static constexpr size_t BatchSize = 256;
    static constexpr size_t QueuedBatches = 8;

    void sendBatch();
    void write();
    void stop();

    Database &m_file;
    std::vector<RefListRow> m_batch;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<RefListRow>> m_queue;
    bool m_closed = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};
