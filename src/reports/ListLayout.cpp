#include "reports/ListLayout.h"

bool ListLayout::landscape() const
{
    return paper == Paper::Normal && QString::fromLatin1(name) != QStringLiteral("GList1_Portrate");
}

QPageSize ListLayout::pageSize() const
{
    // 132-column paper is the wide fanfold sheet (14 7/8 in × 11 in) such printers take; it
    // holds the widest member (19905 twips, 13.8 in) with its margins.
    return paper == Paper::Wide132 ? QPageSize(QPageSize::FanFoldUS) : QPageSize(QPageSize::A4);
}

QPageLayout::Orientation ListLayout::orientation() const
{
    // the fanfold sheet is wider than tall already: it is printed as it comes
    return landscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int ListLayout::ruledMarginTwips(int rowCount) const
{
    if (smallMarginTwips == 0)
        return 0;
    return rowCount % 16 == 0 ? 2200 : smallMarginTwips;
}
