#include "LayerTreeDelegate.h"

#include "CanvasControl.h"
#include "History.h"
#include "LayerNodeInfo.h"
#include "WidgetTools.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace {

constexpr int kEyeSize = 16;
constexpr int kEyeHitOffset = 6;
constexpr int kTextIndent = 24;
constexpr int kTextHeight = 18;
constexpr int kTextRightMargin = 14;
constexpr int kEditorHeight = 24;
constexpr int kEditorRightMargin = 16;
/// Set on an editor whose name has been taken in, or dropped, as an open edit; typing clears it.
constexpr char kNameTaken[] = "nameTaken";

QRect PlaceInRow(const QRect& row, int nIndent, QSize size)
{
    return {QPoint(row.left() + nIndent, row.top() + (row.height() - size.height()) / 2), size};
}

QRect GetNameRect(const QRect& row, int nRightMargin, int nHeight)
{
    return PlaceInRow(row, kTextIndent, {qMax(0, row.width() - kTextIndent - nRightMargin), nHeight});
}

} // namespace

CLayerTreeDelegate::CLayerTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pOpenEye(new QSvgRenderer(QStringLiteral(":/image/control/checkBoxEye/down.svg"), this))
    , m_pClosedEye(new QSvgRenderer(QStringLiteral(":/image/control/checkBoxEye/normal.svg"), this))
{
}

void CLayerTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(LAYER_ROLE_EDITING).toBool())
        return;

    painter->save();
    QStyledItemDelegate::paint(painter, option, index);

    SLayerNodeInfo info = GetNodeInfo(index);
    const QRect eye = PlaceInRow(option.rect, 0, {kEyeSize, kEyeSize});
    (info.m_bVisible ? m_pOpenEye : m_pClosedEye)->render(painter, eye);

    const bool bCurrent = option.state.testFlag(QStyle::State_Selected);
    const QString strText = bCurrent ? info.m_strName + ' ' + tr("(Current)") : info.m_strName;
    const QRect textRect = GetNameRect(option.rect, kTextRightMargin, kTextHeight);
    if (bCurrent)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(textRect, Qt::AlignVCenter, ElideText(painter->fontMetrics(), strText, textRect.width(), index));
    painter->restore();

    // Every write repaints the row, so writing an unchanged value would never end.
    const QRect hitRect = eye.translated(kEyeHitOffset, 0);
    if (info.m_rcEye != hitRect) {
        info.m_rcEye = hitRect;
        SetNodeInfo(index, info);
    }
}

QString CLayerTreeDelegate::ElideText(const QFontMetrics& metrics, const QString& strText, int nWidth,
                                      const QModelIndex& index)
{
    const bool bFits = metrics.horizontalAdvance(strText) <= nWidth;
    const QString strToolTip = bFits ? QString() : ToPlainToolTip(strText);
    if (index.data(Qt::ToolTipRole).toString() != strToolTip)
        SetRowData(index, strToolTip, Qt::ToolTipRole);
    return bFits ? strText : metrics.elidedText(strText, Qt::ElideMiddle, nWidth);
}

QWidget* CLayerTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                          const QModelIndex& index) const
{
    SetRowData(index, true, LAYER_ROLE_EDITING);
    auto* pEditor = new QLineEdit(parent);
    pEditor->setFocus(Qt::OtherFocusReason);
    connect(pEditor, &QLineEdit::textChanged, this,
            [this, pEditor, row = QPersistentModelIndex(index)] { DealTextChange(pEditor, row); });
    // A typed name is taken in before anything else changes the controls, as if the editor were left.
    connect(pEditor, &QLineEdit::textEdited, this, [this, pEditor, row = QPersistentModelIndex(index)] {
        pEditor->setProperty(kNameTaken, false);
        SetOpenEdit(pEditor, [this, pTyped = QPointer(pEditor), row](bool bRecord) {
            if (!pTyped)
                return;
            if (bRecord && row.isValid())
                EndTextChange(pTyped, row);
            // Leaving the editor then takes the name in no second time: after an undo, or in another project, that
            // would be a rename of its own. Unrecorded, the project that it was typed for has been closed.
            pTyped->setProperty(kNameTaken, true);
        });
    });
    connect(pEditor, &QLineEdit::editingFinished, this, &CLayerTreeDelegate::SetHide);
    return pEditor;
}

void CLayerTreeDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    SetRowData(index, false, LAYER_ROLE_EDITING);
    SetOpenEdit(editor, nullptr);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CLayerTreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* pEditor = static_cast<QLineEdit*>(editor);
    m_strLastText = GetNodeInfo(index).m_strName; // first: a stored name may be over the limit
    pEditor->setText(m_strLastText);
    pEditor->selectAll();
    // A commit writes the row and so comes here again, perhaps while the pop-up is closing.
    if (pEditor->window()->isVisible())
        pEditor->activateWindow();
}

void CLayerTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const
{
    EndTextChange(static_cast<QLineEdit*>(editor), index);
}

void CLayerTreeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& /*index*/) const
{
    const QRect rect = GetNameRect(option.rect, kEditorRightMargin, kEditorHeight);
    editor->setFixedSize(rect.size());
    editor->move(rect.topLeft());
}

void CLayerTreeDelegate::DealTextChange(QLineEdit* pEditor, const QModelIndex& /*index*/) const
{
    const QString strText = pEditor->text();
    if (strText.toLocal8Bit().size() <= kMaxNameBytes)
        m_strLastText = strText;
    else if (strText != m_strLastText)
        pEditor->setText(m_strLastText); // puts the cursor at the end
}

void CLayerTreeDelegate::EndTextChange(QLineEdit* pEditor, const QModelIndex& index) const
{
    if (pEditor->property(kNameTaken).toBool())
        return;
    SLayerNodeInfo info = GetNodeInfo(index);
    if (info.m_strLayerID.empty()) {
        emit SetHide();
        return;
    }
    info.m_strName = pEditor->text();
    if (info.m_strName.isEmpty())
        return;
    SetNodeInfo(index, info);

    const QUuid id = TextToId(info.m_strLayerID);
    SLayerRecord layer = g_pCanvasControl->GetLayer(id);
    if (layer.id.isNull() || layer.strName == info.m_strName.toStdString())
        return;
    layer.strName = info.m_strName.toStdString();
    layer.bVisible = info.m_bVisible;
    g_pCanvasControl->SetLayer(id, layer);
    RecordOperation(OPERATE_RENAME_LAYER);
}
