/*
 * Edits one colour, m_hsv, through three gradient fields and a code box. A pick replaces the
 * components that its field governs, rewrites the code and goes through ApplyEdit; typed code
 * takes the same path but leaves the box as typed. ApplyEdit has ShowColor store the colour and
 * repaint the fields, then signals if the visible colour differs. SetCurColor calls ShowColor
 * directly and so stays silent.
 */
#include "ColorDialog.h"

#include "ColorField.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr QSize kDialogSize(220, 236);
constexpr int kMargin = 6;
constexpr int kShadeHeight = 124;
constexpr int kStripHeight = 10;
constexpr int kCodeHeight = 24;
constexpr int kCodeMargin = 7; // lines the box up with the gradients
constexpr int kHueSectors = 6;
constexpr double kMaxHue = 0.9999; // 1 would wrap round to the strip's left end
constexpr double kStripMiddle = 0.5;

// The end points span a unit square, which CColorField::Show stretches to the field. Returning the
// base class by value loses nothing, since QGradient itself holds the type, points and stops.
QGradient CreateGradient(Qt::Orientation orientation, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(QPointF(), orientation == Qt::Horizontal ? QPointF(1, 0) : QPointF(0, 1));
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

QGradient CreateHueGradient()
{
    // Red stands at both ends because hue 0 and hue 1 are the same. The stops between are a sixth
    // apart: sector 2 lies at 0.33 and is green.
    QGradient gradient = CreateGradient(Qt::Horizontal, Qt::red, Qt::red);
    for (int nSector = 1; nSector < kHueSectors; ++nSector) {
        const double dHue = double(nSector) / kHueSectors;
        gradient.setColorAt(dHue, QColor::fromHsvF(dHue, 1, 1));
    }
    return gradient;
}

QColor WithAlpha(QColor color, double dAlpha)
{
    color.setAlphaF(dAlpha);
    return color;
}

} // namespace

CColorDialog::CColorDialog(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_pShadeField(new CColorField(kShadeHeight, this))
    , m_pHueField(new CColorField(kStripHeight, this))
    , m_pAlphaField(new CColorField(kStripHeight, this))
    , m_pCodeEdit(new QLineEdit(this))
{
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(kDialogSize);
    m_pCodeEdit->setFixedHeight(kCodeHeight);
    m_pCodeEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("#?[0-9A-Fa-f]{6}"), this));
    InitLayout();
    InitConnect();
    RetranslateUi();
    SetCurColor(Qt::black);
}

void CColorDialog::SetCurColor(const QColor& color)
{
    ShowColor(color.isValid() ? color : QColor(Qt::black));
    m_pCodeEdit->setText(m_hsv.name().toUpper());
}

void CColorDialog::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // A spontaneous event comes from the window system, as when the window is minimised, and does
    // not count as closing the dialog.
    if (!event->spontaneous())
        emit ColorHide();
}

void CColorDialog::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CColorDialog::InitLayout()
{
    auto* pCodeRow = new QHBoxLayout;
    pCodeRow->setContentsMargins(kCodeMargin, 0, kCodeMargin, kCodeMargin);
    pCodeRow->addWidget(m_pCodeEdit);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->setSpacing(0);
    for (CColorField* pField : {m_pShadeField, m_pHueField, m_pAlphaField})
        pLayout->addWidget(pField);
    pLayout->addStretch();
    pLayout->addLayout(pCodeRow);
}

void CColorDialog::InitConnect()
{
    const auto pick = [this](const QColor& color) {
        m_pCodeEdit->setText(color.name().toUpper());
        ApplyEdit(color);
    };
    // Saturation grows to the right, but y grows downwards while brightness grows upwards: a pick
    // at (0.25, 0.25) gives saturation 0.25 and value 0.75.
    connect(m_pShadeField, &CColorField::SignalPicked, this, [this, pick](QPointF position) {
        pick(QColor::fromHsvF(m_hsv.hueF(), position.x(), 1 - position.y(), m_hsv.alphaF()));
    });
    connect(m_pHueField, &CColorField::SignalPicked, this, [this, pick](QPointF position) {
        pick(QColor::fromHsvF(qMin(position.x(), kMaxHue), m_hsv.saturationF(), m_hsv.valueF(), m_hsv.alphaF()));
    });
    connect(m_pAlphaField, &CColorField::SignalPicked, this,
            [this, pick](QPointF position) { pick(WithAlpha(m_hsv, position.x())); });
    // Unlike textChanged, textEdited stays quiet on setText, so the code that a pick writes is not
    // parsed back as an edit.
    connect(m_pCodeEdit, &QLineEdit::textEdited, this, &CColorDialog::ApplyCode);
}

void CColorDialog::RetranslateUi()
{
    m_pHueField->setToolTip(tr("Hue"));
    m_pAlphaField->setToolTip(tr("Opacity"));
}

void CColorDialog::ApplyCode(const QString& strCode)
{
    // While the user is still typing, a code such as "#12F" is incomplete and changes nothing. The
    // code carries no opacity, so the present one is kept.
    if (m_pCodeEdit->hasAcceptableInput())
        ApplyEdit(WithAlpha(QColor(strCode.startsWith('#') ? strCode : '#' + strCode), m_hsv.alphaF()));
}

void CColorDialog::ApplyEdit(const QColor& color)
{
    // Compared as RGBA, not as HSV: a new hue on a grey moves the markers and is remembered, but
    // the visible colour stays the same and no signal goes out.
    const QRgb previous = m_hsv.rgba();
    ShowColor(color);
    if (m_hsv.rgba() != previous)
        emit ColorChanged(GetCurColor());
}

void CColorDialog::ShowColor(const QColor& color)
{
    const QColor hsv = color.toHsv();
    // A grey that arrives as RGB reports hue -1. Keeping the last hue stops the shade square from
    // changing colour under the user.
    const double dHue = hsv.hueF() < 0 ? m_hsv.hueF() : hsv.hueF(); // a grey has none
    m_hsv = QColor::fromHsvF(dHue, hsv.saturationF(), hsv.valueF(), hsv.alphaF());

    // White to the pure hue across, then transparent to black downwards: the two layers together
    // show each saturation and value at the place where its marker lies.
    m_pShadeField->Show({CreateGradient(Qt::Horizontal, Qt::white, QColor::fromHsvF(dHue, 1, 1)),
                         CreateGradient(Qt::Vertical, WithAlpha(Qt::black, 0), Qt::black)},
                        {m_hsv.saturationF(), 1 - m_hsv.valueF()});
    m_pHueField->Show({CreateHueGradient()}, {dHue, kStripMiddle});
    m_pAlphaField->Show({CreateGradient(Qt::Horizontal, WithAlpha(m_hsv, 0), WithAlpha(m_hsv, 1))},
                        {m_hsv.alphaF(), kStripMiddle});
}
