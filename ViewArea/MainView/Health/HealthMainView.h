#pragma once

#include <QWidget>

/// The health view.
class CHealthMainView : public QWidget
{
    Q_OBJECT

public:
    explicit CHealthMainView(QWidget* parent);
};
