/*
 * Installs a Fusion-based style and a dark palette, then reads the window icon and the style sheet
 * from the built-in resources. It needs an existing QApplication, and a style sheet that cannot be
 * opened is skipped.
 */
#include "HostStyle.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProxyStyle>

namespace {

constexpr QRgb kButtonColor = 0x34373d;
constexpr QRgb kWindowColor = 0x1e2024;
constexpr double kDisabledOpacity = 0.3;

/// Fades disabled icons; the usual greying leaves light line icons on a dark bar looking enabled.
class CFadingStyle : public QProxyStyle
{
public:
    CFadingStyle()
        : QProxyStyle("Fusion")
    {
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* /*option*/) const override
    {
        if (mode != QIcon::Disabled)
            return pixmap;
        QPixmap faded(pixmap.size());
        // The painter works in logical units: at a ratio of 2 a 32-pixel icon covers 16 units, and
        // without the same ratio here it would shrink into one corner.
        faded.setDevicePixelRatio(pixmap.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(kDisabledOpacity);
        painter.drawPixmap(0, 0, pixmap);
        return faded;
    }
};

} // namespace

void ApplyHostStyle()
{
    // Has to run before the first ":/" path is read.
    Q_INIT_RESOURCE(resources);
    QApplication::setStyle(new CFadingStyle);
    QApplication::setPalette(QPalette(QColor(kButtonColor), QColor(kWindowColor)));
    QApplication::setWindowIcon(QIcon(":/image/app.svg"));

    QFile file(":/style/dark.qss");
    if (file.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}
