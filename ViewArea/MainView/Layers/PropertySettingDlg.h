#pragma once

#include <QDialog>

/// The canvas properties pop-up.
class CPropertySettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPropertySettingDlg(QWidget* parent);
};
