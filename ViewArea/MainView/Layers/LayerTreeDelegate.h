#pragma once

#include <QStyledItemDelegate>

class QLineEdit;
class QSvgRenderer;

/// Paints a layer's eye and name, and renames the layer in place.
class CLayerTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// In the local 8-bit encoding.
    static constexpr int kMaxNameBytes = 64;

    explicit CLayerTreeDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    /// The editing has finished, or cannot go on.
    void SetHide() const;

private slots:
    void DealTextChange(QLineEdit* pEditor, const QModelIndex& index) const;
    void EndTextChange(QLineEdit* pEditor, const QModelIndex& index) const;

private:
    /// Also keeps the row's tool tip: the whole text while it has to be shortened.
    static QString ElideText(const QFontMetrics& metrics, const QString& strText, int nWidth, const QModelIndex& index);

    QSvgRenderer* m_pOpenEye;
    QSvgRenderer* m_pClosedEye;
    mutable QString m_strLastText; ///< the last text that the editor accepted
};
