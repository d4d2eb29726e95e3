/*
 * Draws the list's header and turns presses on its check-all box and reset icon into actions.
 * Painting and hit testing both work from GetResetIconRect and the section rectangles, so the icon
 * is pressed where it is drawn, also after scrolling or resizing. Mouse moves set the hover flags,
 * which choose the icons at the next paint. The check state is only displayed here: the list view
 * supplies it through SetCheckState and answers SetAllChecked.
 */
#include "ReceiverListHeader.h"

#include "OnlineViewData.h"
#include "ReceiverControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

namespace {

constexpr QColor kBackgroundColor{45, 50, 55};
constexpr QColor kSeparatorColor{81, 87, 95};
constexpr int kSeparatorInset = 6;
constexpr int kTitlePixelSize = 12;
constexpr int kTitleIndent = 12;
// This is kTitleIndent plus the 16 pixels of the icon and a gap of 4, so the title keeps its place
// when the icon comes and goes.
constexpr int kTitleIndentWithoutBox = 32;
constexpr QSize kBoxIconSize{16, 16};
constexpr QRect kBoxArea{10, 6, 22, 22};      ///< from the section's corner
constexpr QRect kResetIconRect{3, 6, 24, 24}; ///< from the title's right edge
constexpr int kMinResetWidth = 5;             ///< with no more of the icon in its section, it cannot be pressed

QFont MakeTitleFont()
{
    QFont font("normal");
    font.setPixelSize(kTitlePixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

void PaintSeparator(QPainter* painter, const QRect& section)
{
    // QRect::right() and bottom() are the last pixels inside, so both lines stay within the
    // section. At a height of 36 they run from y 6 to y 29.
    const int nTop = section.top() + kSeparatorInset;
    const int nBottom = section.bottom() - kSeparatorInset;
    painter->setPen(kSeparatorColor);
    painter->drawLine(section.right() - 1, nTop, section.right() - 1, nBottom);
    painter->setPen(Qt::black);
    painter->drawLine(section.right(), nTop, section.right(), nBottom);
}

} // namespace

CReceiverListHeader::CReceiverListHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_titleFont(MakeTitleFont())
    , m_pResetIcon(new QSvgRenderer(QStringLiteral(":/image/control/reset/normal.svg"), this))
    , m_pResetHoverIcon(new QSvgRenderer(QStringLiteral(":/image/control/reset/down.svg"), this))
{
    setHighlightSections(false);
    setStretchLastSection(true);
    setSortIndicator(RECEIVER_COLUMN_NUMBER, Qt::AscendingOrder);
    setMouseTracking(true);
    setSectionResizeMode(Interactive);
    SetHeaderText();
}

void CReceiverListHeader::SetHeaderText()
{
    // The RECEIVER_COLUMN values index this list, so its order has to match theirs.
    m_titles = QStringList{tr("Number"),      tr("Port"),        tr("String position"), tr("Type"),   "S/N",
                           tr("Cable error"), tr("Temperature"), tr("Work time"),       tr("Status"), tr("Progress")};
    viewport()->update();
}

void CReceiverListHeader::SetCheckState(int nState)
{
    // This emits no SetAllChecked, so the view can set the state without being asked to check rows
    // in return.
    m_nBoxState = nState;
    updateSection(RECEIVER_COLUMN_NUMBER);
}

void CReceiverListHeader::SetCheckEnabled(bool bEnabled)
{
    m_bBoxEnabled = bEnabled;
    updateSection(RECEIVER_COLUMN_NUMBER);
}

QRect CReceiverListHeader::GetBoxArea() const
{
    // An empty rectangle contains no point, so a disabled box reacts neither to a press nor to the
    // pointer.
    return m_bBoxEnabled ? kBoxArea.translated(GetSectionRect(RECEIVER_COLUMN_NUMBER).topLeft()) : QRect();
}

QRect CReceiverListHeader::GetResetArea() const
{
    const QRect section = GetSectionRect(RECEIVER_COLUMN_CABLE_ERROR);
    const QRect icon = GetResetIconRect(section);
    // With a section ending at x 519, an icon starting at 513 can be pressed (518 < 519) and one
    // starting at 514 cannot. The intersection keeps the area from reaching into the next section.
    return icon.left() + kMinResetWidth < section.right() ? icon & section : QRect();
}

QRect CReceiverListHeader::GetSectionRect(int nSection) const
{
    return {sectionViewportPosition(nSection), 0, sectionSize(nSection), height()};
}

QRect CReceiverListHeader::GetResetIconRect(const QRect& section) const
{
    const QFontMetrics metrics(m_titleFont.resolve(font())); // as the painter completes it
    const QRect title = metrics.boundingRect(section.adjusted(kTitleIndent, 0, 0, 0), Qt::AlignLeft,
                                             m_titles.at(RECEIVER_COLUMN_CABLE_ERROR));
    // Only x follows the title: if it ends at x 80, the icon starts at 83, always 6 pixels from
    // the top.
    return kResetIconRect.translated(title.right(), 0);
}

QIcon CReceiverListHeader::GetBoxIcon() const
{
    if (!m_bBoxEnabled)
        return {};
    // An unchecked box shows only under the pointer. The null icon also tells PaintCheckAll to use
    // the wider indent.
    if (m_nBoxState == Qt::Unchecked)
        return m_bBoxHovered ? m_uncheckedIcon : QIcon();
    return m_nBoxState == Qt::Checked ? m_checkedIcon : m_partlyCheckedIcon;
}

void CReceiverListHeader::paintSection(QPainter* painter, const QRect& rect, int nSection) const
{
    painter->save();
    // In a narrow section the reset icon would otherwise be painted over its neighbour.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, kBackgroundColor);
    painter->setFont(m_titleFont);
    painter->setPen(Qt::white);
    if (nSection == RECEIVER_COLUMN_NUMBER)
        PaintCheckAll(painter, rect);
    else
        painter->drawText(rect.adjusted(kTitleIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          m_titles.value(nSection));

    if (nSection == RECEIVER_COLUMN_CABLE_ERROR)
        (m_bResetHovered ? m_pResetHoverIcon : m_pResetIcon)->render(painter, GetResetIconRect(rect));
    if (nSection != RECEIVER_COLUMN_PROGRESS)
        PaintSeparator(painter, rect);
    painter->restore();
}

void CReceiverListHeader::PaintCheckAll(QPainter* painter, const QRect& section) const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.palette.setColor(QPalette::WindowText, Qt::white);
    option.text = m_titles.at(RECEIVER_COLUMN_NUMBER);
    option.icon = GetBoxIcon();
    option.iconSize = kBoxIconSize;
    option.rect = section.adjusted(option.icon.isNull() ? kTitleIndentWithoutBox : kTitleIndent, 0, 0, 0);
    style()->drawControl(QStyle::CE_CheckBoxLabel, &option, painter);
}

void CReceiverListHeader::mousePressEvent(QMouseEvent* event)
{
    // The base class sees each press first, so that dragging a section's edge still works.
    QHeaderView::mousePressEvent(event);
    if (GetResetArea().contains(event->pos())) {
        g_pReceiverControl->ClearCableError(COnlineViewData::GetInstance()->GetPortIndex());
        emit ClearCableError();
    } else if (GetBoxArea().contains(event->pos())) {
        // A partly checked box counts as not full: pressing it checks all, and only a full one
        // clears.
        const bool bAll = m_nBoxState != Qt::Checked;
        emit SetAllChecked(bAll);
        // The view's CheckAll reports a state only when it clears the boxes, so the header sets
        // its own here.
        SetCheckState(bAll ? Qt::Checked : Qt::Unchecked);
    }
}

void CReceiverListHeader::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    const bool bOverReset = GetResetArea().contains(event->pos());
    // m_bResetHovered still holds the previous move's result, so the tooltip appears on entering
    // the icon and not at each move over it. SetHovered must therefore come afterwards.
    if (bOverReset && !m_bResetHovered)
        QToolTip::showText(event->globalPos(), tr("Reset"));
    SetHovered(GetBoxArea().contains(event->pos()), bOverReset);
}

void CReceiverListHeader::leaveEvent(QEvent* event)
{
    SetHovered(false, false);
    QHeaderView::leaveEvent(event);
}

void CReceiverListHeader::SetHovered(bool bBox, bool bReset)
{
    // Mouse moves come in quick succession, and only a change is worth a repaint.
    if (bBox == m_bBoxHovered && bReset == m_bResetHovered)
        return;
    m_bBoxHovered = bBox;
    m_bResetHovered = bReset;
    viewport()->update();
}
