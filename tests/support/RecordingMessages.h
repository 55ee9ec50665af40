/*
 * Stands in for Messages in tests: each call is appended to entries with its kind, and the two
 * question calls also take the next answer from answers.
 */
#pragma once

#include "app/Messages.h"

#include <QList>
#include <QStringList>

// Records every message and answers questions from a script (yes when the script runs out).
class RecordingMessages : public Messages
{
public:
    // Staying and Timed come from the two show calls, and the two question kinds from askYesNo and
    // askDestructive.
    enum class Kind { Staying, Timed, Question, DestructiveQuestion };
    struct Entry
    {
        Kind kind;
        QString text;
    };

    void showMessage(const QString &text) override { entries << Entry{Kind::Staying, text}; }
    void showTimedMessage(const QString &text) override { entries << Entry{Kind::Timed, text}; }
    bool askYesNo(const QString &text) override { return ask(Kind::Question, text); }
    bool askDestructive(const QString &text) override { return ask(Kind::DestructiveQuestion, text); }

    QStringList texts() const
    {
        QStringList all;
        for (const Entry &entry : entries)
            all << entry.text;
        return all;
    }
    QString last() const { return entries.isEmpty() ? QString() : entries.last().text; }
    void clear() { entries.clear(); }

    QList<Entry> entries;
    QList<bool> answers;

private:
    bool ask(Kind kind, const QString &text)
    {
        entries << Entry{kind, text};
        // Answers are used from the front: with answers {false}, the first question gets no and
        // every later one yes.
        return answers.isEmpty() ? true : answers.takeFirst();
    }
};
