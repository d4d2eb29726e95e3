#pragma once

#include "CustomControlExport.h"

#include <QIcon>
#include <QToolButton>

/// A flat button that shows only an icon, put together from one image per mode and state.
class CUSTOMCONTROL_EXPORT CPureImageBtn : public QToolButton
{
    Q_OBJECT

public:
    explicit CPureImageBtn(QWidget* parent = nullptr);

    /// Keeps the images of the other modes and states. An empty path adds nothing.
    void AddIcon(const QString& strPath, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off);
};
