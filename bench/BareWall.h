#pragma once

#include <QGraphicsView>

/// The yardstick of the wall cases: the generated wall as one plain antialiased rectangle and one arrow per cabinet, in
/// a scene without index, shown whole in a view of the benchmark's size.
class CBareWall
{
public:
    explicit CBareWall(int nCabinets);

    QGraphicsView& View() { return m_view; }
    QGraphicsScene& Scene() { return m_scene; }

    /// Removes all items and adds them again.
    void Rebuild();

private:
    QVector<QRect> m_rects; ///< in string order
    QGraphicsScene m_scene;
    QGraphicsView m_view;
};

/// Delivers what the scene has put off and paints what that made dirty.
void FlushPainting();
