#pragma once

#include <QWidget>

/// A ruler of the canvas.
class CScaleArea : public QWidget
{
    Q_OBJECT

public:
    explicit CScaleArea(QWidget* parent);
    bool SetDirection(bool bVertical) { return bVertical; }
};
