#pragma once

#include "CustomControlExport.h"

#include <QFrame>

enum EnSeparatorStyle
{
    SEPARATOR_GROOVE = 0, ///< a dark line beside a light one
    SEPARATOR_PLAIN = 1,
};

/// A thin line between the groups of a toolbar (QFrame::VLine) or the sections of a pop-up (QFrame::HLine).
class CUSTOMCONTROL_EXPORT CSeparator : public QFrame
{
    Q_OBJECT

public:
    explicit CSeparator(QWidget* parent = nullptr, QFrame::Shape shape = QFrame::VLine,
                        EnSeparatorStyle style = SEPARATOR_GROOVE);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bVertical; ///< kept apart from the frame shape, which a style sheet may change
    EnSeparatorStyle m_style;
};
