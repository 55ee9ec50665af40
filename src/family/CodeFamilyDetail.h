#pragma once

#include "family/CodeFamilyMember.h"

#include <QHash>
#include <QString>
#include <cstdint>

class CodeTableStore;
class Messages;

// The detail window's work on one row: what its boxes show, the checks of OK, and the save
// with the unique-name rule and, where the code may change, the change carried into the rows
// that refer to it, all in one transaction.
class CodeFamilyDetail
{
public:
    using Texts = QHash<QString, QString>;   // box objectName → text

    CodeFamilyDetail(const CodeFamilyMember::Detail &detail, CodeTableStore &rows, Messages &messages, int64_t key);

    int64_t key() const { return m_key; }
    // The row's code as it was when the window opened.
    int64_t code() const { return m_code; }
    QString codeText() const { return QString::number(m_code); }
    Texts texts() const { return m_texts; }
    // True when the row was saved; otherwise a message was shown and nothing changed.
    bool save(const Texts &typed);

private:
    QVariant stored(const CodeFamilyField &field, const QString &typed) const;

    const CodeFamilyMember::Detail &m_detail;
    CodeTableStore &m_rows;
    Messages &m_messages;
    int64_t m_key;
    int64_t m_code = 0;
    Texts m_texts;
};
