#pragma once

#include "SignalRecords.h"

#include <QList>
#include <QPoint>
#include <QRandomGenerator>
#include <QVariant>

/// A role above the signal's two, so that an item model writes it before them.
constexpr int kOtherRole = Qt::UserRole + 10;

/// A value that a row of an item model may carry beside the signal, in a role of its kind.
struct SOtherValue
{
    QByteArray name;
    int nRole;
    QVariant value;
};

/// Values of every type that a standard item model's rows commonly hold. Some are written from files in the folder.
QList<SOtherValue> GetOtherValues(const QString& strFolder);

/// The drag data that an item model writes for a row with the signal, its hot spot and one value more.
QByteArray EncodeModelRow(const SSignalMask& mask, QPoint hotSpot, int nRole, const QVariant& value);

/// The same from a list widget, which keeps the values in an item of its own.
QByteArray EncodeListRow(const SSignalMask& mask, QPoint hotSpot, int nRole, const QVariant& value);

/// A row whose icon names a file that is a FIFO by the time of the drop: Qt would open it to read the picture. Empty
/// where there are no FIFOs.
QByteArray EncodeFifoIconRow(const SSignalMask& mask, QPoint hotSpot, const QString& strFolder);

/// A row whose picture is a valid PNG of 24,000 x 24,000 grey pixels that takes only a few megabytes.
QByteArray EncodePictureBombRow(const SSignalMask& mask, QPoint hotSpot);

/// The data with up to four random changes, insertions, removals or a cut.
QByteArray Mutate(QByteArray data, QRandomGenerator& random);

QByteArray GetRandomBytes(QRandomGenerator& random, int nCount);
