#pragma once

#include <QDialog>

/// The layers pop-up.
class CLayersSettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLayersSettingDlg(QWidget* parent);
    void Refresh() {}
};
