/*
 * Draws a grid and its axis labels from three painter paths that the constructor builds once:
 * labelled lines, finer lines and text. The step between labelled lines comes from the height
 * alone and serves both axes, so the cells stay square. The paths have their origin at the grid's
 * top left corner, and paint() moves them in by the margin.
 */
#include "CoordPathItem.h"

#include <QPainter>

namespace {

constexpr int kMargin = 25;
constexpr int kRows = 9;
constexpr int kColumns = 8;
constexpr int kSubdivisions = 10;
constexpr double kTickLength = 7.0;
constexpr double kMinorTickShortfall = 2.0;
constexpr int kFontSize = 12;
constexpr QPointF kRowLabelOffset(-18, 9); // from the tip of the tick
constexpr QPointF kColumnLabelOffset(-9, 18);
constexpr QColor kMajorColor(86, 86, 86);
constexpr QColor kMinorColor(45, 45, 45);

// Holds for 0 to 9 only: ten tenths would read 0.10.
QString GetLabel(int nTenths)
{
    return nTenths == 0 ? QStringLiteral("0") : QStringLiteral("0.%1").arg(nTenths);
}

// Integer division keeps the step whole: a height of 500 leaves 450 between the margins and gives
// 50. The columns use it too, so the width then has to hold 8 * 50 plus both margins, 450.
int GetStep(int nHeight)
{
    return (nHeight - 2 * kMargin) / kRows;
}

void AddLine(QPainterPath& path, const QLineF& line)
{
    path.moveTo(line.p1());
    path.lineTo(line.p2());
}

} // namespace

CCoordPathItem::CCoordPathItem(QGraphicsItem* parent, int nWidth, int nHeight)
    : QGraphicsItem(parent)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
    , m_fStep(static_cast<float>(GetStep(nHeight)))
    , m_fMinorStep(m_fStep / kSubdivisions)
{
    setCacheMode(DeviceCoordinateCache); // it lies under every marker that moves

    QFont font;
    font.setPixelSize(kFontSize);
    font.setWeight(QFont::Light);
    AddRows(font);
    AddColumns(font);
}

QRectF CCoordPathItem::boundingRect() const
{
    return {QPointF(), QSizeF(m_nWidth, m_nHeight)};
}

void CCoordPathItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->translate(kMargin, kMargin);
    // Pens of width 0 are cosmetic: one pixel wide at any zoom.
    painter->strokePath(m_pathMajor, QPen(kMajorColor, 0));
    painter->strokePath(m_pathMinor, QPen(kMinorColor, 0));
    painter->setPen(QPen(Qt::white, 0));
    painter->setBrush(Qt::white);
    painter->drawPath(m_pathText);
}

void CCoordPathItem::AddRows(const QFont& font)
{
    for (int nRow = 0; nRow <= kRows; ++nRow) {
        const QLineF line(kColumns * m_fStep, nRow * m_fStep, -kTickLength, nRow * m_fStep);
        AddLines(line, {0, 1}, nRow == kRows);
        // Rows run from the top down, so row 0 is labelled 0.9 and row 9 gets 0.
        m_pathText.addText(line.p2() + kRowLabelOffset, font, GetLabel(kRows - nRow));
    }
}

void CCoordPathItem::AddColumns(const QFont& font)
{
    for (int nColumn = 0; nColumn <= kColumns; ++nColumn) {
        const QLineF line(nColumn * m_fStep, 0, nColumn * m_fStep, kRows * m_fStep + kTickLength);
        AddLines(line, {1, 0}, nColumn == kColumns);
        m_pathText.addText(line.p2() + kColumnLabelOffset, font, GetLabel(nColumn));
    }
}

void CCoordPathItem::AddLines(const QLineF& line, QPointF direction, bool bLast)
{
    AddLine(m_pathMajor, line);
    if (bLast)
        return;
    QLineF minor = line;
    // setLength() keeps the start and pulls in the end, where the tick is: minor ticks stick out 5
    // pixels instead of 7.
    minor.setLength(line.length() - kMinorTickShortfall);
    for (int i = 1; i < kSubdivisions; ++i)
        AddLine(m_pathMinor, minor.translated(direction * (i * m_fMinorStep)));
}
