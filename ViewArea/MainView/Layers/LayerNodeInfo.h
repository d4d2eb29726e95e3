#pragma once

#include "CanvasRecords.h"
#include "IdText.h"

#include <QModelIndex>
#include <QRect>
#include <QString>

enum EnLayerRole
{
    LAYER_ROLE_EDITING = Qt::UserRole, ///< bool: the row's editor is open
    LAYER_ROLE_INFO,                   ///< SLayerNodeInfo
};

/// One row of the layer tree.
struct SLayerNodeInfo
{
    bool m_bVisible = false;
    QRect m_rcEye; ///< where a press toggles the layer, as of the row's last paint
    std::string m_strLayerID;
    QString m_strName;
};

Q_DECLARE_METATYPE(SLayerNodeInfo)

/// The default record for an invalid index.
inline SLayerNodeInfo GetNodeInfo(const QModelIndex& index)
{
    return index.data(LAYER_ROLE_INFO).value<SLayerNodeInfo>();
}

inline QUuid GetLayerID(const QModelIndex& index)
{
    return TextToId(GetNodeInfo(index).m_strLayerID);
}

/// The layer as a valid row shows it; the first row is the top layer.
inline SLayerRecord GetRowLayer(const QModelIndex& index)
{
    const SLayerNodeInfo info = GetNodeInfo(index);
    const int nOrder = index.model()->rowCount() - 1 - index.row();
    return {TextToId(info.m_strLayerID), info.m_strName.toStdString(), nOrder, info.m_bVisible};
}

/// A delegate is given only constant indexes, but the rows are the tree's own and may be written.
inline void SetRowData(const QModelIndex& index, const QVariant& value, int nRole)
{
    if (index.isValid())
        const_cast<QAbstractItemModel*>(index.model())->setData(index, value, nRole);
}

inline void SetNodeInfo(const QModelIndex& index, const SLayerNodeInfo& info)
{
    SetRowData(index, QVariant::fromValue(info), LAYER_ROLE_INFO);
}
