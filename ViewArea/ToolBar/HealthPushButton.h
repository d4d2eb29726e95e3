#pragma once

#include <QPushButton>

class QLabel;

/// The "Health" view button: a centred text and a red badge with the number of alerts.
class CHealthPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CHealthPushButton(QWidget* parent);

    void SetText(const QString& strText);
    void SetCount(int nCount);
    void SetBadgeVisible(bool bVisible);

private:
    void UpdateTextStyle(bool bChecked);

    QLabel* m_pTextLabel;
    QLabel* m_pCountLabel;
};
