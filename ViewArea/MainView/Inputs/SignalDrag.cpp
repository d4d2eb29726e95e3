#include "SignalDrag.h"

#include <QMap>
#include <QVariant>

#include <algorithm>

namespace {

/// What a list row may hold: no container, and no font or brush, which hold lists. Rows come with their icons.
constexpr QMetaType::Type kPlainTypes[] = {
    QMetaType::Bool,    QMetaType::Int,        QMetaType::UInt,   QMetaType::LongLong, QMetaType::ULongLong,
    QMetaType::Long,    QMetaType::ULong,      QMetaType::Short,  QMetaType::UShort,   QMetaType::Char,
    QMetaType::SChar,   QMetaType::UChar,      QMetaType::Float,  QMetaType::Double,   QMetaType::QChar,
    QMetaType::QString, QMetaType::QByteArray, QMetaType::QUuid,  QMetaType::QPoint,   QMetaType::QPointF,
    QMetaType::QSize,   QMetaType::QSizeF,     QMetaType::QRect,  QMetaType::QRectF,   QMetaType::QColor,
    QMetaType::QIcon,   QMetaType::QImage,     QMetaType::QPixmap};

/// Reads what QDataStream writes for a QVariant, but looks at the type before it decodes the value.
QVariant ReadPlainValue(QDataStream& stream)
{
    qint32 nType = 0;
    qint8 nIsNull = 0;
    stream >> nType >> nIsNull;
    if (nType == QMetaType::UnknownType)
        return {};

    bool bAccepted = std::find(std::begin(kPlainTypes), std::end(kPlainTypes), nType) != std::end(kPlainTypes);
    if (nType == QMetaType::User) {
        QByteArray name;
        stream >> name;
        nType = qMetaTypeId<SPreviewItemInfo>();
        bAccepted = qstrcmp(name.constData(), QMetaType::typeName(nType)) == 0;
    }
    if (bAccepted && stream.status() == QDataStream::Ok) {
        QVariant value(nType, nullptr);
        if (QMetaType::load(stream, nType, value.data()))
            return value;
    }
    stream.setStatus(QDataStream::ReadCorruptData);
    return {};
}

QMap<int, QVariant> ReadRoles(QDataStream& stream)
{
    qint32 nRow = 0;
    qint32 nColumn = 0;
    quint32 nCount = 0;
    stream >> nRow >> nColumn >> nCount;

    QMap<int, QVariant> roles;
    for (quint32 i = 0; i < nCount && stream.status() == QDataStream::Ok; ++i) {
        qint32 nRole = 0;
        stream >> nRole;
        roles.insert(nRole, ReadPlainValue(stream));
    }
    return roles;
}

} // namespace

std::optional<QList<SDraggedSignal>> DecodeSignalDrag(const QByteArray& data)
{
    QList<SDraggedSignal> dragged;
    QDataStream stream(data);
    while (!stream.atEnd()) {
        const QMap<int, QVariant> roles = ReadRoles(stream);
        if (stream.status() != QDataStream::Ok)
            return std::nullopt;
        const QVariant info = roles.value(kSignalDragInfoRole);
        if (info.isValid())
            dragged.append({info.value<SPreviewItemInfo>().mask, roles.value(kSignalDragHotSpotRole).toPoint()});
    }
    return dragged;
}
