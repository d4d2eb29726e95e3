#include "SignalDrag.h"

#include <QBrush>
#include <QDataStream>
#include <QtEndian>

#include <cstring>

namespace {

// The forms below are those that Qt 5.15's QDataStream writes at its default version and precision, which is what a
// drag source uses. Each follows Qt's own reader of the type, so that this reader ends a value where Qt would.
static_assert(QDataStream::Qt_DefaultCompiledVersion == QDataStream::Qt_5_15, "the stream forms are Qt 5.15's");

constexpr quint32 kNullLength = 0xFFFFFFFF;  ///< the length of a null QString or QByteArray
constexpr int kDoubleBytes = sizeof(double); ///< floats travel as doubles too
constexpr int kPointFBytes = 2 * kDoubleBytes;
constexpr int kColorBytes =
    sizeof(qint8) + 5 * sizeof(quint16); ///< colour model, then alpha, red, green, blue and padding
constexpr int kTransformBytes = 9 * kDoubleBytes;
constexpr int kGradientStopBytes = kDoubleBytes + kColorBytes;
constexpr int kDateBytes = sizeof(qint64);  ///< the Julian day
constexpr int kTimeBytes = sizeof(quint32); ///< milliseconds since midnight
/// What a font holds between its names and its families: the point and pixel sizes, style hint and strategy, a zero
/// byte, weight, style bits, stretch, further bits, letter and word spacing, hinting and capitalisation.
constexpr int kFontMetricsBytes = kDoubleBytes + sizeof(qint32) + sizeof(quint8) + sizeof(quint16) +
                                  3 * sizeof(quint8) + sizeof(quint16) + sizeof(quint8) + 2 * sizeof(qint32) +
                                  2 * sizeof(quint8);
constexpr char kInfoTypeName[] = "SPreviewItemInfo";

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
    void ReadRole(qint32 nRole, SDragEntry& entry)
    {
        const quint32 nType = m_in.Read<quint32>();
        m_in.Take(sizeof(qint8)); // the null flag: Qt reads the value whatever it says
        const bool bInfo = nType == QMetaType::User && ReadTypeName() == QLatin1String(kInfoTypeName);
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

    void SkipStringList()
    {
        const quint32 nCount = m_in.Read<quint32>();
        for (quint32 i = 0; i < nCount && !m_in.IsDamaged(); ++i)
            SkipString();
    }

    /// A QHash<int, T>: a count, then each key and value.
    template <class TSkipValue>
    void SkipIntHash(TSkipValue skipValue)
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
        SkipIntHash([this] { SkipString(); }); // file names by mode and state
        m_in.Take(sizeof(qint32));             // whether compressed
        SkipIntHash([this] { SkipBytes(); });  // the SVG files
        if (m_in.Read<qint32>() != 0)          // whether pixmaps were added
            SkipIntHash([this] { SkipImage(); });
    }

    CPayloadCursor m_in;
};

} // namespace

std::optional<QList<SDraggedSignal>> DecodeSignalDrag(const QByteArray& data)
{
    QList<SDraggedSignal> dragged;
    CSignalDragReader reader(data);
    while (!reader.AtEnd()) {
        const SDragEntry entry = reader.ReadEntry();
        if (reader.IsDamaged())
            return std::nullopt;
        if (entry.info)
            dragged.append({entry.info->mask, entry.hotSpot});
    }
    return dragged;
}
