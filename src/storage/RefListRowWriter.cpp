/*
 * Moves rows from the caller's thread to one writer thread: add() fills m_batch, sendBatch()
 * queues full batches in m_queue, and write() takes them in order and runs one prepared insert per
 * row. m_changed wakes either side. A writer failure waits in m_failure until the caller's next
 * sendBatch() or finish() rethrows it.
 */
#include "storage/RefListRowWriter.h"

#include "storage/Database.h"

RefListRowWriter::RefListRowWriter(Database &file)
    : m_file(file)
{
    m_batch.reserve(BatchSize);
    m_thread = std::thread([this] { write(); });
}

RefListRowWriter::~RefListRowWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Emptying the queue first means stop() waits only for the batch already being written.
        m_queue.clear();
    }
    stop();
}

void RefListRowWriter::add(RefListRow &&row)
{
    m_batch.push_back(std::move(row));
    if (m_batch.size() == BatchSize)
        sendBatch();
}

void RefListRowWriter::sendBatch()
{
    std::unique_lock lock(m_mutex);
    // Blocks while QueuedBatches batches are waiting, so the caller never runs more than that far
    // ahead. A stored failure also ends the wait.
    m_changed.wait(lock, [&] { return m_queue.size() < QueuedBatches || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_queue.push_back(std::move(m_batch));
    m_batch = {};
    m_batch.reserve(BatchSize);
    m_changed.notify_all();
}

void RefListRowWriter::finish()
{
    if (!m_batch.empty())
        sendBatch();
    stop();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void RefListRowWriter::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void RefListRowWriter::write()
{
    try {
        Statement insert = m_file.prepare(RefListRow::insertSql());
        for (;;) {
            std::vector<RefListRow> batch;
            {
                std::unique_lock lock(m_mutex);
                // Returns only once closed with nothing left queued, so when finish() joins, every
                // queued row has been written.
                m_changed.wait(lock, [&] { return !m_queue.empty() || m_closed; });
                if (m_queue.empty())
                    return;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_changed.notify_all();
            for (const RefListRow &row : batch) {
                row.bindAll(insert);
                insert.run();
            }
        }
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_failure = std::current_exception();
        m_queue.clear();
        m_changed.notify_all();
    }
}
