#pragma once

#include <QDialog>

class QLabel;

/// The frameless window of fixed width that a toolbar button opens, and that a press outside it closes.
class CToolBarPopup : public QDialog
{
    Q_OBJECT

protected:
    static constexpr int kBorder = 1;
    static constexpr int kWidth = 280;
    static constexpr int kInnerWidth = kWidth - 2 * kBorder;

    explicit CToolBarPopup(QWidget* parent);

    virtual void RetranslateUi() = 0;

    /// A label as wide as the pop-up, in the style of its title.
    QLabel* CreateStrip();
    /// Fills the pop-up with the widgets, from the top down.
    void Stack(std::initializer_list<QWidget*> widgets);

    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
