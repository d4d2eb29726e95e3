#pragma once

#include <QPushButton>

class QLabel;

/// The view-mode selector: exactly as wide as its icon and text, with a menu that closes when the button is hidden.
class CSpecialPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CSpecialPushButton(QWidget* parent);

    void SetItem(int nIndex, const QString& strIconPath, const QString& strText);
    int GetIndex() const { return m_nIndex; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateLayout();

    int m_nIndex = 0;
    QLabel* m_pIconLabel;
    QLabel* m_pTextLabel;
};
