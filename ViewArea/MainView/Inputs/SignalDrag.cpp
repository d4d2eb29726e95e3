#include "SignalDrag.h"

#include <QBrush>
#include <QDataStream>
#include <QJsonValue>
#include <QPalette>
#include <QtEndian>

#include <algorithm>
#include <optional>

#include <cstring>

namespace {

// The forms below are those that Qt 5.15's QDataStream writes at its default version and precision, which is what a
// drag source uses. Each follows Qt's own reader of the type, so that this reader ends a value where Qt would.
static_assert(QDataStream::Qt_DefaultCompiledVersion == QDataStream::Qt_5_15, "the stream forms are Qt 5.15's");

constexpr quint32 kNullLength = 0xFFFFFFFF;  ///< the length of a null QString or QByteArray
constexpr int kDoubleBytes = sizeof(double); ///< floats travel as doubles too
constexpr int kPointBytes = 2 * sizeof(qint32);
constexpr int kPointFBytes = 2 * kDoubleBytes;
constexpr int kColorBytes =
    sizeof(qint8) + 5 * sizeof(quint16); ///< colour model, then alpha, red, green, blue and padding
constexpr int kTransformBytes = 9 * kDoubleBytes;
constexpr int kGradientStopBytes = kDoubleBytes + kColorBytes;
constexpr int kTcbPointBytes = kPointFBytes + 3 * kDoubleBytes; ///< the point, tension, continuity and bias
constexpr int kMaxKeysInSequence = 4;
constexpr int kPaletteBrushes = QPalette::NColorGroups * QPalette::NColorRoles; ///< every role of every group
constexpr int kDateBytes = sizeof(qint64);                                      ///< the Julian day
constexpr int kTimeBytes = sizeof(quint32);                                     ///< milliseconds since midnight
/// What a font holds between its names and its families: the point and pixel sizes, style hint and strategy, a zero
/// byte, weight, style bits, stretch, further bits, letter and word spacing, hinting and capitalisation.
constexpr int kFontMetricsBytes = kDoubleBytes + sizeof(qint32) + sizeof(quint8) + sizeof(quint16) +
                                  3 * sizeof(quint8) + sizeof(quint16) + sizeof(quint8) + 2 * sizeof(qint32) +
                                  2 * sizeof(quint8);
constexpr char kInfoTypeName[] = "SPreviewItemInfo";

/// How deep values may lie in one another: lists, maps and text formats hold values of their own.
constexpr int kMaxDepth = 32;

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kPngSignatureBytes = sizeof(kPngSignature) - 1;
constexpr int kPngChunkTypeBytes = 4;
constexpr int kPngCrcBytes = 4;
constexpr quint32 kPngMaxChunkLength = 0x7FFFFFFF;

/// A type whose value always takes the same number of bytes.
struct SFixedForm
{
    int nType;
    int nBytes;
};

constexpr SFixedForm kFixedForms[] = {
    {QMetaType::Bool, sizeof(qint8)},
    {QMetaType::Char, sizeof(qint8)},
    {QMetaType::SChar, sizeof(qint8)},
    {QMetaType::UChar, sizeof(quint8)},
    {QMetaType::Short, sizeof(qint16)},
    {QMetaType::UShort, sizeof(quint16)},
    {QMetaType::QChar, sizeof(quint16)},
    {QMetaType::Int, sizeof(qint32)},
    {QMetaType::UInt, sizeof(quint32)},
    {QMetaType::Long, sizeof(qint64)}, // whatever the size of long
    {QMetaType::ULong, sizeof(quint64)},
    {QMetaType::LongLong, sizeof(qint64)},
    {QMetaType::ULongLong, sizeof(quint64)},
    {QMetaType::Float, kDoubleBytes},
    {QMetaType::Double, kDoubleBytes},
    {QMetaType::QUuid, sizeof(quint32) + 2 * sizeof(quint16) + 8 * sizeof(quint8)},
    {QMetaType::QPoint, 2 * sizeof(qint32)},
    {QMetaType::QSize, 2 * sizeof(qint32)},
    {QMetaType::QRect, 4 * sizeof(qint32)},
    {QMetaType::QPointF, kPointFBytes},
    {QMetaType::QSizeF, 2 * kDoubleBytes},
    {QMetaType::QRectF, 4 * kDoubleBytes},
    {QMetaType::QColor, kColorBytes},
    {QMetaType::QDate, kDateBytes},
    {QMetaType::QTime, kTimeBytes},
    {QMetaType::QLine, 2 * kPointBytes},
    {QMetaType::QLineF, 2 * kPointFBytes},
    {QMetaType::QMatrix, 6 * kDoubleBytes},
    {QMetaType::QTransform, kTransformBytes},
    {QMetaType::QMatrix4x4, 16 * kDoubleBytes},
    {QMetaType::QVector2D, 2 * kDoubleBytes},
    {QMetaType::QVector3D, 3 * kDoubleBytes},
    {QMetaType::QVector4D, 4 * kDoubleBytes},
    {QMetaType::QQuaternion, 4 * kDoubleBytes},
    {QMetaType::QSizePolicy, sizeof(quint32)},
    {QMetaType::QTextLength, sizeof(qint32) + kDoubleBytes}, ///< its kind and its value
    {QMetaType::QCborSimpleType, sizeof(quint8)},
    {QMetaType::Nullptr, 0},
};

/// Reads big-endian numbers from the payload in place. A read past the end marks the payload damaged; from then on
/// every read gives 0 and passes over nothing, so each loop over a count stops on IsDamaged().
class CPayloadCursor
{
public:
    explicit CPayloadCursor(const QByteArray& data)
        : m_pPos(data.constData())
        , m_pEnd(data.constData() + data.size())
    {
    }

    bool AtEnd() const { return m_pPos == m_pEnd; }
    bool IsDamaged() const { return m_bDamaged; }
    void SetDamaged() { m_bDamaged = true; }

    /// Passes over the bytes and returns where they start; null when they run past the end.
    const char* Take(qint64 nBytes)
    {
        if (m_bDamaged || nBytes < 0 || nBytes > m_pEnd - m_pPos) {
            m_bDamaged = true;
            return nullptr;
        }
        const char* pStart = m_pPos;
        m_pPos += nBytes;
        return pStart;
    }

    template <class TNumber>
    TNumber Read()
    {
        const char* pStart = Take(sizeof(TNumber));
        return pStart ? qFromBigEndian<TNumber>(pStart) : TNumber();
    }

    /// The rest of the payload, not copied.
    QByteArray Rest() const { return QByteArray::fromRawData(m_pPos, int(m_pEnd - m_pPos)); }

private:
    const char* m_pPos;
    const char* m_pEnd;
    bool m_bDamaged = false;
};

/// What one entry of a signal drag says of the two roles that the drop reads.
struct SDragEntry
{
    std::optional<SPreviewItemInfo> info; ///< set when the role holds a valid value; a default one when of another type
    QPoint hotSpot;
};

/// The grammar of a signal drag: entries of row, column and the item's roles as QMap<int, QVariant>, one after the
/// other. It builds only the signal record and the hot spot; every other value is passed over by its form without
/// being made, so no picture is decoded and no file that a value names is opened. A value without a known form
/// damages the payload.
class CSignalDragReader
{
public:
    explicit CSignalDragReader(const QByteArray& data)
        : m_in(data)
    {
    }

    bool AtEnd() const { return m_in.AtEnd(); }
    bool IsDamaged() const { return m_in.IsDamaged(); }

    SDragEntry ReadEntry()
    {
        SDragEntry entry;
        m_in.Take(2 * sizeof(qint32)); // row and column, not used
        const quint32 nRoles = m_in.Read<quint32>();
        // Qt writes the map from its last key down; a key written twice counts with its last value, as in QMap::insert.
        for (quint32 i = 0; i < nRoles && !m_in.IsDamaged(); ++i)
            ReadRole(m_in.Read<qint32>(), entry);
        return entry;
    }

private:
    /// The type of a value, and whether it is the signal record.
    std::pair<quint32, bool> ReadValueHeader()
    {
        const quint32 nType = m_in.Read<quint32>();
        m_in.Take(sizeof(qint8)); // the null flag: Qt reads the value whatever it says
        return {nType, nType == QMetaType::User && ReadTypeName() == QLatin1String(kInfoTypeName)};
    }

    void ReadRole(qint32 nRole, SDragEntry& entry)
    {
        const auto [nType, bInfo] = ReadValueHeader();
        if (nRole == kSignalDragInfoRole && bInfo) {
            entry.info = ReadInfo();
        } else if (nRole == kSignalDragHotSpotRole && nType == QMetaType::QPoint) {
            const auto nX = m_in.Read<qint32>();
            entry.hotSpot = {nX, m_in.Read<qint32>()};
        } else {
            SkipValue(nType, bInfo);
            if (nRole == kSignalDragInfoRole) // of another type: it does not convert, and counts as the default signal
                entry.info = nType == QMetaType::UnknownType ? std::nullopt : std::optional(SPreviewItemInfo());
            else if (nRole == kSignalDragHotSpotRole)
                entry.hotSpot = {};
        }
    }

    /// The record in the form of its own stream operators.
    SPreviewItemInfo ReadInfo()
    {
        QDataStream stream(m_in.Rest());
        SPreviewItemInfo info;
        stream >> info;
        if (stream.status() != QDataStream::Ok)
            m_in.SetDamaged();
        m_in.Take(stream.device()->pos());
        return info;
    }

    /// A value inside another one.
    void SkipInnerValue()
    {
        if (m_nDepth == kMaxDepth)
            return m_in.SetDamaged();
        ++m_nDepth;
        const auto [nType, bInfo] = ReadValueHeader();
        SkipValue(nType, bInfo);
        --m_nDepth;
    }

    void SkipValue(quint32 nType, bool bInfo)
    {
        for (const SFixedForm& form : kFixedForms) {
            if (form.nType == int(nType)) {
                m_in.Take(form.nBytes);
                return;
            }
        }
        switch (nType) {
        case QMetaType::UnknownType: // an invalid QVariant has no value
            return;
        case QMetaType::User:
            return bInfo ? void(ReadInfo()) : m_in.SetDamaged();
        case QMetaType::QString:
            return SkipString();
        case QMetaType::QByteArray:
        case QMetaType::QUrl: // as its encoded form
            return SkipBytes();
        case QMetaType::QStringList:
            return SkipStringList();
        case QMetaType::QBrush:
            return SkipBrush();
        case QMetaType::QFont:
            return SkipFont();
        case QMetaType::QDateTime:
            return SkipDateTime();
        case QMetaType::QImage:
        case QMetaType::QPixmap: // as its image
            return SkipImage();
        case QMetaType::QIcon:
            return SkipIcon();
        default:
            return SkipOtherValue(nType);
        }
    }

    /// The kinds that an item model holds less often.
    void SkipOtherValue(quint32 nType)
    {
        switch (nType) {
        case QMetaType::QVariant:
            return SkipInnerValue();
        case QMetaType::QVariantList:
            return SkipList([this] { SkipInnerValue(); });
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return SkipList([this] {
                SkipString();
                SkipInnerValue();
            });
        case QMetaType::QByteArrayList:
            return SkipList([this] { SkipBytes(); });
        case QMetaType::QBitArray:
            return void(m_in.Take((qint64(m_in.Read<quint32>()) + 7) / 8)); // the number of bits, then the bytes
        case QMetaType::QLocale:
            return SkipString(); // its name
        case QMetaType::QRegExp:
            SkipString();
            return void(m_in.Take(3 * sizeof(quint8))); // case sensitivity, syntax, minimal
        case QMetaType::QRegularExpression:
            SkipString();
            return void(m_in.Take(sizeof(quint32))); // options
        case QMetaType::QPolygon:
            return void(m_in.Take(qint64(m_in.Read<quint32>()) * kPointBytes));
        case QMetaType::QPolygonF:
            return void(m_in.Take(qint64(m_in.Read<quint32>()) * kPointFBytes));
        case QMetaType::QRegion:     // its rectangles, in a block with a length
        case QMetaType::QColorSpace: // its ICC profile
        case QMetaType::QJsonObject: // JSON and CBOR in their encoded forms
        case QMetaType::QJsonArray:
        case QMetaType::QJsonDocument:
        case QMetaType::QCborValue:
        case QMetaType::QCborArray:
        case QMetaType::QCborMap:
            return SkipBytes();
        case QMetaType::QJsonValue:
            return SkipJsonValue();
        case QMetaType::QEasingCurve:
            return SkipEasingCurve();
        case QMetaType::QKeySequence: // a count, and as many keys as Qt keeps of it
            return void(m_in.Take(std::min<qint64>(m_in.Read<quint32>(), kMaxKeysInSequence) * sizeof(quint32)));
        case QMetaType::QPen:
            return SkipPen();
        case QMetaType::QPalette:
            for (int i = 0; i < kPaletteBrushes && !m_in.IsDamaged(); ++i)
                SkipBrush();
            return;
        case QMetaType::QBitmap:
            return SkipImage();
        case QMetaType::QCursor:
            return SkipCursor();
        case QMetaType::QTextFormat:
            m_in.Take(sizeof(qint32));                         // the kind of format
            return SkipIntKeyed([this] { SkipInnerValue(); }); // the properties
        default:
            return m_in.SetDamaged();
        }
    }

    /// The name of a type that Qt writes by name, up to its terminating zero as Qt looks it up.
    QLatin1String ReadTypeName()
    {
        const quint32 nLength = m_in.Read<quint32>();
        const char* pName = m_in.Take(nLength == kNullLength ? -1 : qint64(nLength));
        return pName ? QLatin1String(pName, int(qstrnlen(pName, nLength))) : QLatin1String();
    }

    void SkipBytes()
    {
        const quint32 nLength = m_in.Read<quint32>();
        if (nLength != kNullLength)
            m_in.Take(nLength);
    }

    QString ReadString()
    {
        const quint32 nLength = m_in.Read<quint32>();
        if (nLength == kNullLength)
            return {};
        const char* pText = m_in.Take(nLength % 2 == 0 ? qint64(nLength) : -1); // UTF-16, as Qt refuses odd lengths
        QString strText;
        for (quint32 i = 0; pText && i < nLength; i += 2)
            strText.append(QChar(qFromBigEndian<quint16>(pText + i)));
        return strText;
    }

    void SkipString()
    {
        const quint32 nLength = m_in.Read<quint32>();
        if (nLength != kNullLength)
            m_in.Take(nLength % 2 == 0 ? qint64(nLength) : -1);
    }

    /// A count, then each element.
    template <class TSkipElement>
    void SkipList(TSkipElement skipElement)
    {
        const quint32 nCount = m_in.Read<quint32>();
        for (quint32 i = 0; i < nCount && !m_in.IsDamaged(); ++i)
            skipElement();
    }

    void SkipStringList()
    {
        SkipList([this] { SkipString(); });
    }

    /// A QHash<int, T> or a QMap<int, T>: a count, then each key and value.
    template <class TSkipValue>
    void SkipIntKeyed(TSkipValue skipValue)
    {
        const quint32 nCount = m_in.Read<quint32>();
        for (quint32 i = 0; i < nCount && !m_in.IsDamaged(); ++i) {
            m_in.Take(sizeof(qint32));
            skipValue();
        }
    }

    void SkipBrush()
    {
        const auto nStyle = m_in.Read<quint8>();
        m_in.Take(kColorBytes);
        if (nStyle == Qt::TexturePattern)
            SkipImage();
        else if (nStyle == Qt::LinearGradientPattern || nStyle == Qt::RadialGradientPattern ||
                 nStyle == Qt::ConicalGradientPattern)
            SkipGradient();
        m_in.Take(kTransformBytes);
    }

    void SkipGradient()
    {
        const auto nType = m_in.Read<qint32>();
        m_in.Take(3 * sizeof(qint32)); // spread, coordinate mode, interpolation mode
        m_in.Take(qint64(m_in.Read<quint32>()) * kGradientStopBytes);
        if (nType == QGradient::LinearGradient)
            m_in.Take(2 * kPointFBytes); // start, final stop
        else if (nType == QGradient::RadialGradient)
            m_in.Take(2 * kPointFBytes + kDoubleBytes); // centre, focal point, radius
        else
            m_in.Take(kPointFBytes + kDoubleBytes); // centre, angle
    }

    void SkipPen()
    {
        m_in.Take(sizeof(quint16) + sizeof(qint8)); // style, cap and join; whether cosmetic
        m_in.Take(kDoubleBytes);                    // width
        SkipBrush();
        m_in.Take(kDoubleBytes);                                // miter limit
        m_in.Take(qint64(m_in.Read<quint32>()) * kDoubleBytes); // dash pattern
        m_in.Take(kDoubleBytes + sizeof(qint8));                // dash offset; whether of default width
    }

    void SkipCursor()
    {
        if (m_in.Read<qint16>() != Qt::BitmapCursor)
            return; // a shape alone
        if (m_in.Read<qint8>() != 0) {
            SkipImage(); // a pixmap
        } else {
            SkipImage(); // a bitmap and its mask
            SkipImage();
        }
        m_in.Take(kPointBytes); // hot spot
    }

    void SkipJsonValue()
    {
        switch (m_in.Read<quint8>()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return;
        case QJsonValue::Bool:
            return void(m_in.Take(sizeof(qint8)));
        case QJsonValue::Double:
            return void(m_in.Take(kDoubleBytes));
        case QJsonValue::String:
            return SkipString();
        case QJsonValue::Array:
        case QJsonValue::Object:
            return SkipBytes(); // as encoded JSON
        default:
            return m_in.SetDamaged();
        }
    }

    void SkipEasingCurve()
    {
        m_in.Take(sizeof(quint8) + sizeof(quint64)); // type; the address of a custom function
        if (m_in.Read<qint8>() == 0)
            return;                  // without parameters
        m_in.Take(3 * kDoubleBytes); // period, amplitude, overshoot
        m_in.Take(qint64(m_in.Read<quint32>()) * kPointFBytes);
        m_in.Take(qint64(m_in.Read<quint32>()) * kTcbPointBytes);
    }

    void SkipFont()
    {
        SkipString(); // family
        SkipString(); // style name
        m_in.Take(kFontMetricsBytes);
        SkipStringList(); // families
    }

    void SkipDateTime()
    {
        m_in.Take(kDateBytes + kTimeBytes);
        const auto nSpec = m_in.Read<qint8>();
        if (nSpec == Qt::OffsetFromUTC)
            m_in.Take(sizeof(qint32));
        else if (nSpec == Qt::TimeZone)
            SkipTimeZone();
    }

    void SkipTimeZone()
    {
        if (ReadString() != QLatin1String("OffsetFromUtc"))
            return;                // the id of a zone, not looked up here
        SkipString();              // id
        m_in.Take(sizeof(qint32)); // offset
        SkipString();              // name
        SkipString();              // abbreviation
        m_in.Take(sizeof(qint32)); // country
        SkipString();              // comment
    }

    /// A marker, then for an image that is not null its PNG file, walked chunk by chunk to its end and never inflated.
    void SkipImage()
    {
        if (m_in.Read<qint32>() == 0)
            return;
        const char* pSignature = m_in.Take(kPngSignatureBytes);
        if (!pSignature || std::memcmp(pSignature, kPngSignature, kPngSignatureBytes) != 0)
            return m_in.SetDamaged();
        while (!m_in.IsDamaged()) {
            const quint32 nLength = m_in.Read<quint32>();
            const char* pType = m_in.Take(kPngChunkTypeBytes);
            m_in.Take(nLength <= kPngMaxChunkLength ? qint64(nLength) + kPngCrcBytes : -1);
            if (pType && std::memcmp(pType, "IEND", kPngChunkTypeBytes) == 0)
                return;
        }
    }

    /// The engine's key, then what that engine writes. File names are passed over like any text.
    void SkipIcon()
    {
        const QString strEngine = ReadString();
        if (strEngine.isEmpty()) // a null icon
            return;
        if (strEngine == QLatin1String("QPixmapIconEngine"))
            SkipPixmapIconEngine();
        else if (strEngine == QLatin1String("svg"))
            SkipSvgIconEngine();
        else if (strEngine == QLatin1String("QIconLoaderEngine"))
            SkipString(); // a theme's icon name
        else
            m_in.SetDamaged();
    }

    void SkipPixmapIconEngine()
    {
        const auto nCount = m_in.Read<qint32>();
        for (qint32 i = 0; i < nCount && !m_in.IsDamaged(); ++i) {
            SkipImage();
            SkipString();                   // file name
            m_in.Take(2 * sizeof(qint32));  // size
            m_in.Take(2 * sizeof(quint32)); // mode and state
        }
    }

    void SkipSvgIconEngine()
    {
        SkipIntKeyed([this] { SkipString(); }); // file names by mode and state
        m_in.Take(sizeof(qint32));              // whether compressed
        SkipIntKeyed([this] { SkipBytes(); });  // the SVG files
        if (m_in.Read<qint32>() != 0)           // whether pixmaps were added
            SkipIntKeyed([this] { SkipImage(); });
    }

    CPayloadCursor m_in;
    int m_nDepth = 0; ///< of the value being read, in others
};

} // namespace

SSignalDrag DecodeSignalDrag(const QByteArray& data)
{
    SSignalDrag drag;
    CSignalDragReader reader(data);
    while (!reader.AtEnd()) {
        const SDragEntry entry = reader.ReadEntry();
        if (reader.IsDamaged()) {
            drag.bDamaged = true;
            break;
        }
        if (entry.info)
            drag.entries.append({entry.info->mask, entry.hotSpot});
    }
    return drag;
}
