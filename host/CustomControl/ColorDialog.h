#pragma once

#include "CustomControlExport.h"

#include <QColor>
#include <QFrame>

class CColorField;
class QLineEdit;

/// A pop-up colour picker: a square of saturation and brightness, strips for hue and opacity, and the colour's
/// hexadecimal code. Every edit applies at once. Its size is fixed, so it can be placed before it is first shown.
class CUSTOMCONTROL_EXPORT CColorDialog : public QFrame
{
    Q_OBJECT

public:
    explicit CColorDialog(QWidget* parent = nullptr);

    /// Emits nothing. An invalid colour shows as black.
    void SetCurColor(const QColor& color);
    QColor GetCurColor() const { return QColor::fromRgba(m_hsv.rgba()); }

signals:
    /// The user changed the colour.
    void ColorChanged(QColor color);
    /// Once for each time that the dialog is hidden, and never from its destruction.
    void ColorHide();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitLayout();
    void InitConnect();
    void RetranslateUi();
    void ApplyCode(const QString& strCode);
    void ApplyEdit(const QColor& color);
    void ShowColor(const QColor& color);

    CColorField* m_pShadeField;
    CColorField* m_pHueField;
    CColorField* m_pAlphaField;
    QLineEdit* m_pCodeEdit;
    QColor m_hsv = QColor::fromHsv(0, 0, 0); ///< as HSV, so that the hue survives a drag through grey or black
};
