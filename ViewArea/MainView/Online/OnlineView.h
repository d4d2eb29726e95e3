#pragma once

#include <QWidget>

/// The online view.
class COnlineView : public QWidget
{
    Q_OBJECT

public:
    explicit COnlineView(QWidget* parent);
};
