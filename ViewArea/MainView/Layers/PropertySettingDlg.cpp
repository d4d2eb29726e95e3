#include "PropertySettingDlg.h"

CPropertySettingDlg::CPropertySettingDlg(QWidget* parent)
    : QDialog(parent)
{
}
