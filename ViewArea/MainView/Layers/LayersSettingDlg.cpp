#include "LayersSettingDlg.h"

CLayersSettingDlg::CLayersSettingDlg(QWidget* parent)
    : QDialog(parent)
{
}
