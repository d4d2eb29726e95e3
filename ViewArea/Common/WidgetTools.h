#pragma once

#include <QColor>

class QWidget;

/// Lets the style sheet paint the background of a plain QWidget subclass. Called from its paintEvent.
void PaintStyledBackground(QWidget* pWidget);

/// Applies the style again after the widget's object name or style sheet changed.
void Repolish(QWidget* pWidget);

/// The invalid colour, without Qt's warning, when a component lies outside 0 to 255.
QColor MakeColor(int nRed, int nGreen, int nBlue, int nAlpha = 255);

/// A tool tip that shows the text as it stands. One from a device or a user may look like markup.
QString ToPlainToolTip(const QString& strText);
