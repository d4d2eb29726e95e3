#include "PureImageBtn.h"

CPureImageBtn::CPureImageBtn(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus); // the keyboard stays with the view that the button acts on
}

void CPureImageBtn::AddIcon(const QString& strPath, QIcon::Mode mode, QIcon::State state)
{
    QIcon images = icon();
    images.addFile(strPath, QSize(), mode, state);
    setIcon(images);
}
