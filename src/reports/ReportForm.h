#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A form-shaped detail: every band is one filled-in form (a payslip, a decree) with the same
// design and its own values. The design is held once; a band holds only its value texts,
// addressed by index, so that ten thousand payslips cost ten thousand short lists.
struct ReportForm
{
    enum class BoxStyle {
        Stacked,     // the label over the value
        Inline,      // the label, then the value beside it on one line
        Paragraph,   // the label, then the value wrapped over the line's height
    };

    struct Box
    {
        QString label;
        int value = -1;          // index into a band's values; -1: the label alone
        int widthShare = 1;      // share of the line's width
        bool amount = false;     // figures keep their own order and sit together
        BoxStyle style = BoxStyle::Stacked;
        bool framed = true;
    };

    // A row of boxes, from the right-hand edge leftwards.
    struct Line
    {
        std::vector<Box> boxes;
        int heightLines = 0;     // text lines of a paragraph line; 0: as the style needs
    };

    // A label and its value, as the identity line and the counterfoil print them.
    struct Pair
    {
        QString label;
        int value = -1;
        int widthShare = 1;   // of the identity line: a long value (a post, a place) takes more
    };

    // A picture at a fixed place of the band, measured from its top right-hand corner (or its
    // left-hand one); scaled into its box without changing its shape.
    struct Picture
    {
        QImage image;
        bool fromLeft = false;
        int edgeTwips = 0;       // from the right-hand edge, or the left-hand one
        int topTwips = 0;
        int widthTwips = 0;
        int heightTwips = 0;
    };

    int bandHeightTwips = 3750;
    QString heading;                 // the organisation, at the top of every band
    QString title;
    QString period;                  // at the left end of the identity line
    std::vector<Pair> identity;
    std::vector<Line> lines;
    QString slogan;                  // across the foot of the band
    QImage background;               // faint, behind the band
    std::vector<Picture> pictures;
    int counterfoilTwips = 0;        // width of the strip at the left edge; 0: none
    std::vector<Pair> counterfoil;   // under the heading and period, one a line

    std::vector<std::vector<QString>> bands;
    bool growLines = false;          // a line whose value needs more room grows; else it keeps its height
};
