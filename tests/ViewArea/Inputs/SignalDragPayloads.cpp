#include "SignalDragPayloads.h"

#include <QBitArray>
#include <QBitmap>
#include <QBrush>
#include <QCborArray>
#include <QCborMap>
#include <QColorSpace>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEasingCurve>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QListWidget>
#include <QMatrix4x4>
#include <QMimeData>
#include <QPen>
#include <QQuaternion>
#include <QRegExp>
#include <QRegularExpression>
#include <QSizePolicy>
#include <QStandardItemModel>
#include <QTextFormat>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QVector2D>

#include <array>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr quint32 kBombSide = 24000;

QImage MakePicture()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

QIcon MakePixmapIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(MakePicture()));
    icon.addPixmap(QPixmap::fromImage(MakePicture().scaled(16, 16)), QIcon::Disabled, QIcon::On);
    return icon;
}

QIcon MakeSvgIcon(const QString& strFolder)
{
    const QString strPath = strFolder + "/sign.svg";
    QFile file(strPath);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='4'/></svg>");
    file.close();
    QIcon icon(strPath);
    icon.addPixmap(QPixmap::fromImage(MakePicture())); // kept beside the SVG
    return icon;
}

/// From an icon theme in the folder, which becomes the process's theme.
QIcon MakeThemeIcon(const QString& strFolder)
{
    const QString strTheme = strFolder + "/icons/wall";
    QDir().mkpath(strTheme + "/8x8");
    QFile index(strTheme + "/index.theme");
    index.open(QIODevice::WriteOnly);
    index.write("[Icon Theme]\nName=wall\nDirectories=8x8\n\n[8x8]\nSize=8\nType=Fixed\n");
    index.close();
    MakePicture().save(strTheme + "/8x8/input-hdmi.png");
    QIcon::setThemeSearchPaths({strFolder + "/icons"});
    QIcon::setThemeName("wall");
    return QIcon::fromTheme("input-hdmi");
}

QFont MakeFont()
{
    QFont font("Sans", 9);
    font.setFamilies({"Sans", "Serif"});
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    return font;
}

QBrush MakeGradientBrush(QGradient gradient)
{
    gradient.setColorAt(0.25, Qt::red);
    gradient.setColorAt(0.75, Qt::yellow);
    return gradient;
}

QPen MakeDashedPen()
{
    QPen pen(MakeGradientBrush(QLinearGradient(0, 0, 10, 10)), 2.5, Qt::DashDotLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setDashPattern({1, 2, 3, 4});
    pen.setDashOffset(1.5);
    return pen;
}

QEasingCurve MakeElasticCurve()
{
    QEasingCurve curve(QEasingCurve::OutElastic);
    curve.setAmplitude(2.0);
    return curve;
}

QEasingCurve MakeBezierCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.1, 0.2}, {0.3, 0.4}, {1.0, 1.0});
    return curve;
}

QCursor MakeBitmapCursor()
{
    QBitmap bitmap(16, 16);
    bitmap.clear();
    return QCursor(bitmap, bitmap, 2, 3);
}

QTextFormat MakeTextFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(Qt::blue);
    format.setFontFamilies({"Sans", "Serif"});
    format.setToolTip("HDMI 1");
    format.setProperty(QTextFormat::UserProperty, QVariantList{QVariantMap{{"nested", QTextLength()}}});
    return format;
}

/// Writes bits as deflate packs them: values from their lowest bit, Huffman codes from their highest.
class CBitWriter
{
public:
    void PutValue(quint32 nValue, int nBits)
    {
        m_nBuffer |= quint64(nValue) << m_nBufferBits;
        m_nBufferBits += nBits;
        while (m_nBufferBits >= 8) {
            m_bytes.append(char(m_nBuffer & 0xFF));
            m_nBuffer >>= 8;
            m_nBufferBits -= 8;
        }
    }

    void PutCode(quint32 nCode, int nBits)
    {
        quint32 nReversed = 0;
        for (int i = 0; i < nBits; ++i)
            nReversed |= ((nCode >> i) & 1) << (nBits - 1 - i);
        PutValue(nReversed, nBits);
    }

    QByteArray Finish()
    {
        PutValue(0, 7); // the last byte's padding
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint64 m_nBuffer = 0;
    int m_nBufferBits = 0;
};

quint32 Crc32(const QByteArray& data)
{
    static const auto table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < entries.size(); ++n) {
            quint32 nValue = n;
            for (int k = 0; k < 8; ++k)
                nValue = nValue & 1 ? 0xEDB88320 ^ (nValue >> 1) : nValue >> 1;
            entries[n] = nValue;
        }
        return entries;
    }();
    quint32 nCrc = 0xFFFFFFFF;
    for (const char ch : data)
        nCrc = table[(nCrc ^ quint8(ch)) & 0xFF] ^ (nCrc >> 8);
    return nCrc ^ 0xFFFFFFFF;
}

QByteArray MakePngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk;
    QDataStream stream(&chunk, QIODevice::WriteOnly);
    stream << quint32(data.size());
    stream.writeRawData(type.constData(), type.size());
    stream.writeRawData(data.constData(), data.size());
    stream << Crc32(type + data);
    return chunk;
}

/// Grey pixels, all zero, each row with its filter byte: one literal zero in deflate's fixed codes, then copies of the
/// longest length (258, code 285) at distance 1 (code 0), then single zeros.
QByteArray MakePictureBomb(quint32 nSide)
{
    constexpr int kLongestCopy = 258;
    constexpr quint32 kAdlerModulus = 65521;
    const qint64 nBytes = qint64(nSide) * (nSide + 1);

    CBitWriter bits;
    bits.PutValue(1, 1); // the last block
    bits.PutValue(1, 2); // with the fixed codes
    bits.PutCode(0x30, 8);
    qint64 nLeft = nBytes - 1;
    for (; nLeft >= kLongestCopy; nLeft -= kLongestCopy) {
        bits.PutCode(0xC5, 8);
        bits.PutCode(0, 5);
    }
    for (; nLeft > 0; --nLeft)
        bits.PutCode(0x30, 8);
    bits.PutCode(0, 7); // the end of the block

    QByteArray zlib("\x78\x01");
    zlib += bits.Finish();
    QDataStream(&zlib, QIODevice::Append) << quint32(quint32(nBytes % kAdlerModulus) << 16 | 1);

    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << nSide << nSide << quint8(8) << quint8(0) << quint8(0) << quint8(0)
                                               << quint8(0); // 8-bit grey, not interlaced
    return "\x89PNG\r\n\x1a\n" + MakePngChunk("IHDR", header) + MakePngChunk("IDAT", zlib) + MakePngChunk("IEND", {});
}

} // namespace

QList<SOtherValue> GetOtherValues(const QString& strFolder)
{
    const QDate date(2026, 12, 29);
    const QTime time(14, 30, 5, 250);
    const QImage picture = MakePicture();
    QImage grey(3, 5, QImage::Format_Grayscale8);
    grey.fill(7);
    return {
        {"check state", Qt::CheckStateRole, Qt::Checked},
        {"alignment", Qt::TextAlignmentRole, int(Qt::AlignCenter)},
        {"unsigned", Qt::UserRole, 7U},
        {"long long", Qt::UserRole, qlonglong(-5)},
        {"unsigned long long", Qt::UserRole, qulonglong(5)},
        {"long", Qt::UserRole, QVariant::fromValue(-6L)},
        {"short", Qt::UserRole, QVariant::fromValue(short(-3))},
        {"char", Qt::UserRole, QVariant::fromValue('x')},
        {"unsigned char", Qt::UserRole, QVariant::fromValue(uchar(200))},
        {"float", Qt::UserRole, 1.5F},
        {"double", Qt::UserRole, 2.5},
        {"bool", Qt::UserRole, true},
        {"character", Qt::UserRole, QChar(0x263A)},
        {"uuid", Qt::UserRole, QUuid::createUuid()},
        {"text", Qt::ToolTipRole, "HDMI 1, 1920 x 1080"},
        {"null text", Qt::StatusTipRole, QString()},
        {"bytes", Qt::UserRole, QByteArray("\0\xFF", 2)},
        {"text list", Qt::UserRole, QStringList{"HDMI", "", QString()}},
        {"colour", Qt::BackgroundRole, QColor(10, 20, 30, 40)},
        {"solid brush", Qt::ForegroundRole, QBrush(Qt::blue)},
        {"pattern brush", Qt::BackgroundRole, QBrush(Qt::green, Qt::DiagCrossPattern)},
        {"linear gradient", Qt::BackgroundRole, MakeGradientBrush(QLinearGradient(0, 0, 10, 10))},
        {"radial gradient", Qt::BackgroundRole, MakeGradientBrush(QRadialGradient(5, 5, 5, 2, 2))},
        {"conical gradient", Qt::BackgroundRole, MakeGradientBrush(QConicalGradient(5, 5, 90))},
        {"picture brush", Qt::BackgroundRole, QBrush(picture)},
        {"font", Qt::FontRole, MakeFont()},
        {"size", Qt::SizeHintRole, QSize(120, 24)},
        {"size f", Qt::UserRole, QSizeF(1.5, 2.5)},
        {"point", Qt::UserRole, QPoint(-1, 2)},
        {"point f", Qt::UserRole, QPointF(-1.5, 2.5)},
        {"rect", Qt::UserRole, QRect(1, 2, 3, 4)},
        {"rect f", Qt::UserRole, QRectF(1.5, 2, 3, 4)},
        {"date", Qt::UserRole, date},
        {"time", Qt::UserRole, time},
        {"null time", Qt::UserRole, QTime()},
        {"local time", Qt::UserRole, QDateTime(date, time)},
        {"UTC", Qt::UserRole, QDateTime(date, time, Qt::UTC)},
        {"offset from UTC", Qt::UserRole, QDateTime(date, time, Qt::OffsetFromUTC, 3600)},
        {"time zone", Qt::UserRole, QDateTime(date, time, QTimeZone("Europe/Berlin"))},
        {"zone by offset", Qt::UserRole, QDateTime(date, time, QTimeZone(-7200))},
        {"url", Qt::UserRole, QUrl("https://example.com/wall?input=HDMI 1")},
        {"image", Qt::DecorationRole, picture},
        {"grey image", Qt::DecorationRole, grey},
        {"null image", Qt::DecorationRole, QImage()},
        {"pixmap", Qt::DecorationRole, QPixmap::fromImage(picture)},
        {"icon", Qt::DecorationRole, MakePixmapIcon()},
        {"SVG icon", Qt::DecorationRole, MakeSvgIcon(strFolder)},
        {"theme icon", Qt::DecorationRole, MakeThemeIcon(strFolder)},
        {"null icon", Qt::DecorationRole, QIcon()},
        {"list", Qt::UserRole, QVariantList{1, "HDMI", QVariantList{2.5, QColor(Qt::red)}, QVariantList()}},
        {"map", Qt::UserRole, QVariantMap{{"input", "HDMI 1"}, {"size", QSize(1920, 1080)}}},
        {"hash", Qt::UserRole, QVariantHash{{"rate", 60.0}, {"flags", QVariantList{true, QVariant()}}}},
        {"byte array list", Qt::UserRole, QVariant::fromValue(QByteArrayList{"HDMI", "", QByteArray()})},
        {"bit array", Qt::UserRole, QBitArray(11, true)},
        {"empty bit array", Qt::UserRole, QBitArray()},
        {"locale", Qt::UserRole, QLocale(QLocale::German, QLocale::Switzerland)},
        {"line", Qt::UserRole, QLine(1, 2, 3, 4)},
        {"line f", Qt::UserRole, QLineF(1.5, 2, 3, 4)},
        {"polygon", Qt::UserRole, QPolygon(QVector<QPoint>{{1, 2}, {3, 4}, {5, 0}})},
        {"polygon f", Qt::UserRole, QPolygonF(QVector<QPointF>{{1.5, 2}, {3, 4.5}})},
        {"region", Qt::UserRole, QRegion(0, 0, 10, 10) + QRegion(20, 20, 5, 5)},
        {"empty region", Qt::UserRole, QRegion()},
        {"pen", Qt::UserRole, MakeDashedPen()},
        {"palette", Qt::UserRole, QPalette(Qt::darkCyan)},
        {"key sequence", Qt::UserRole, QKeySequence("Ctrl+A, B")},
        {"key", Qt::UserRole, QKeySequence(Qt::Key_F1)},
        {"transform", Qt::UserRole, QTransform().rotate(30)},
        {"matrix", Qt::UserRole, QMatrix(1, 2, 3, 4, 5, 6)},
        {"4 x 4 matrix", Qt::UserRole, QMatrix4x4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)},
        {"2D vector", Qt::UserRole, QVector2D(1, 2)},
        {"3D vector", Qt::UserRole, QVector3D(1, 2, 3)},
        {"4D vector", Qt::UserRole, QVector4D(1, 2, 3, 4)},
        {"quaternion", Qt::UserRole, QQuaternion(1, 2, 3, 4)},
        {"easing curve", Qt::UserRole, QEasingCurve(QEasingCurve::InQuad)},
        {"elastic easing curve", Qt::UserRole, MakeElasticCurve()},
        {"Bezier easing curve", Qt::UserRole, MakeBezierCurve()},
        {"bitmap", Qt::DecorationRole, QBitmap(4, 4)},
        {"cursor", Qt::UserRole, QCursor(Qt::IBeamCursor)},
        {"pixmap cursor", Qt::UserRole, QCursor(QPixmap::fromImage(picture), 1, 1)},
        {"bitmap cursor", Qt::UserRole, MakeBitmapCursor()},
        {"regexp", Qt::UserRole, QRegExp("HDMI [0-9]", Qt::CaseInsensitive, QRegExp::Wildcard)},
        {"regular expression", Qt::UserRole, QRegularExpression("HDMI \\d", QRegularExpression::MultilineOption)},
        {"size policy", Qt::UserRole, QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)},
        {"text format", Qt::UserRole, MakeTextFormat()},
        {"text length", Qt::UserRole, QTextLength(QTextLength::PercentageLength, 50)},
        {"JSON null", Qt::UserRole, QJsonValue()},
        {"JSON undefined", Qt::UserRole, QJsonValue(QJsonValue::Undefined)},
        {"JSON bool", Qt::UserRole, QJsonValue(true)},
        {"JSON number", Qt::UserRole, QJsonValue(2.5)},
        {"JSON text", Qt::UserRole, QJsonValue("HDMI 1")},
        {"JSON array value", Qt::UserRole, QJsonValue(QJsonArray{1, "HDMI"})},
        {"JSON object value", Qt::UserRole, QJsonValue(QJsonObject{{"rate", 60}})},
        {"JSON object", Qt::UserRole, QJsonObject{{"input", "HDMI 1"}, {"rates", QJsonArray{50, 60}}}},
        {"JSON array", Qt::UserRole, QJsonArray{1, "HDMI", QJsonValue::Null}},
        {"JSON document", Qt::UserRole, QJsonDocument(QJsonObject{{"input", "HDMI 1"}})},
        {"CBOR simple type", Qt::UserRole, QVariant::fromValue(QCborSimpleType::Null)},
        {"CBOR value", Qt::UserRole, QVariant::fromValue(QCborValue("HDMI 1"))},
        {"CBOR array", Qt::UserRole, QVariant::fromValue(QCborArray{1, "HDMI"})},
        {"CBOR map", Qt::UserRole, QVariant::fromValue(QCborMap{{1, "HDMI"}})},
        {"colour space", Qt::UserRole, QColorSpace(QColorSpace::SRgb)},
        {"null colour space", Qt::UserRole, QColorSpace()},
        {"null pointer", Qt::UserRole, QVariant::fromValue(nullptr)},
        {"no value", Qt::UserRole, QVariant()},
        {"another signal", Qt::UserRole, QVariant::fromValue(SPreviewItemInfo{{9, 9, 9, 9, 9}})},
    };
}

QByteArray EncodeModelRow(const SSignalMask& mask, QPoint hotSpot, int nRole, const QVariant& value)
{
    RegisterSignalMetaTypes();
    QStandardItemModel model;
    auto* pItem = new QStandardItem("HDMI 1"); // the model deletes it
    pItem->setData(QVariant::fromValue(SPreviewItemInfo{mask}), kSignalDragInfoRole);
    pItem->setData(hotSpot, kSignalDragHotSpotRole);
    pItem->setData(value, nRole);
    model.appendRow(pItem);
    // The format of every model's drag, which the standard item model replaces with one of its own.
    const std::unique_ptr<QMimeData> pData(model.QAbstractItemModel::mimeData({model.index(0, 0)}));
    return pData->data(model.QAbstractItemModel::mimeTypes().constFirst());
}

QByteArray EncodeListRow(const SSignalMask& mask, QPoint hotSpot, int nRole, const QVariant& value)
{
    RegisterSignalMetaTypes();
    QListWidget list;
    auto* pItem = new QListWidgetItem("HDMI 1", &list); // the list deletes it
    pItem->setData(kSignalDragInfoRole, QVariant::fromValue(SPreviewItemInfo{mask}));
    pItem->setData(kSignalDragHotSpotRole, hotSpot);
    pItem->setData(nRole, value);
    const QAbstractItemModel* pModel = list.model();
    const std::unique_ptr<QMimeData> pData(pModel->mimeData({pModel->index(0, 0)}));
    return pData->data(pModel->mimeTypes().constFirst());
}

QByteArray EncodeFifoIconRow(const SSignalMask& mask, QPoint hotSpot, const QString& strFolder)
{
#ifdef Q_OS_UNIX
    // The icon keeps the name of a picture that is not of the size asked for, and streams it as a null pixmap with
    // that name once the file cannot be read.
    const QString strPath = strFolder + "/preview.png";
    MakePicture().save(strPath);
    QIcon icon;
    icon.addFile(strPath, QSize(64, 64));
    QFile file(strPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("not a picture");
    file.close();
    const QByteArray payload = EncodeModelRow(mask, hotSpot, Qt::DecorationRole, icon);
    QFile::remove(strPath);
    return mkfifo(QFile::encodeName(strPath).constData(), S_IRUSR | S_IWUSR) == 0 ? payload : QByteArray();
#else
    Q_UNUSED(mask);
    Q_UNUSED(hotSpot);
    Q_UNUSED(strFolder);
    return {};
#endif
}

QByteArray EncodePictureBombRow(const SSignalMask& mask, QPoint hotSpot)
{
    QImage placeholder(1, 1, QImage::Format_Grayscale8);
    placeholder.fill(0);
    QByteArray form;
    QDataStream stream(&form, QIODevice::WriteOnly);
    stream << placeholder;
    const QByteArray png = form.mid(sizeof(qint32)); // after the marker of an image that is not null
    return EncodeModelRow(mask, hotSpot, Qt::DecorationRole, placeholder).replace(png, MakePictureBomb(kBombSide));
}

QByteArray Mutate(QByteArray data, QRandomGenerator& random)
{
    constexpr std::array<char, 4> kEdgeBytes{'\x00', '\x7F', '\x80', '\xFF'};
    const int nSteps = random.bounded(1, 5);
    for (int i = 0; i < nSteps && !data.isEmpty(); ++i) {
        const int nAt = random.bounded(data.size());
        switch (random.bounded(5)) {
        case 0:
            data[nAt] = char(random.bounded(256));
            break;
        case 1: // such as the top byte of a length
            data[nAt] = kEdgeBytes.at(random.bounded(int(kEdgeBytes.size())));
            break;
        case 2:
            data.insert(nAt, GetRandomBytes(random, random.bounded(1, 9)));
            break;
        case 3:
            data.remove(nAt, random.bounded(1, 9));
            break;
        default:
            data.truncate(nAt);
            break;
        }
    }
    return data;
}

QByteArray GetRandomBytes(QRandomGenerator& random, int nCount)
{
    QByteArray bytes(nCount, '\0');
    for (char& ch : bytes)
        ch = char(random.bounded(256));
    return bytes;
}
