#pragma once

#include "app/AppContext.h"
#include "codetables/DepartmentStore.h"

#include <QImage>
#include <QString>
#include <array>

// The organisation's particulars (the single DEPARTMENT row) and its two logo pictures.
class DepartmentDetails
{
public:
    // Field order of DEPARTMENT (DepartmentStore::Field), and the widths the window accepts.
    static constexpr int FieldCount = DepartmentStore::FieldCount;
    static const std::array<QString, FieldCount> &fieldNames();
    static const std::array<int, FieldCount> &widths();

    enum class Logo { Letterhead, Background };

    explicit DepartmentDetails(AppContext context);

    std::array<QString, FieldCount> load();
    // The organisation's name, as the main window shows it.
    QString name() { return load()[DepartmentStore::Name]; }
    // Writes the row in place (adding it when the table has none). False when the database
    // refused: the clerk was told and the row is as it was.
    bool save(const std::array<QString, FieldCount> &values);

    QImage logo(Logo which) const;
    // Replaces HEAD.JPG or BACK.JPG with the chosen file at once (whole or not at all) and
    // shows it in the main window. False when nothing was chosen or it is not a picture.
    bool replaceLogo(Logo which, const QString &chosenPath);

private:
    void writeRow(const std::array<QString, FieldCount> &values);
    QString logoPath(Logo which) const;

    AppContext m_context;
};
