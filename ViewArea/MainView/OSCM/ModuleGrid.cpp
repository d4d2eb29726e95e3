/*
 * Divides a cabinet into modules and lists the seams along them, in coordinates that start at its
 * top left corner. Get first looks for a grid in use with the same size and division; failing
 * that, BuildModules cuts the area into rectangles and BuildSeams derives the seams from them.
 */
#include "ModuleGrid.h"

#include <array>
#include <map>

namespace {

/// The start and length of each part; the last one takes the remainder, and empty ones are left out.
std::vector<std::pair<int, int>> Divide(int nLength, int nParts)
{
    // A length of 100 in 3 parts gives a step of 33 and parts of 33, 33 and 34. A length of 2 in 3
    // parts gives a step of 0, so a single part of 2 remains. nParts must be at least 1.
    const int nStep = nLength / nParts;
    std::vector<std::pair<int, int>> parts;
    for (int i = 0; nStep > 0 && i < nParts - 1; ++i)
        parts.emplace_back(i * nStep, nStep);
    const int nLastStart = (nParts - 1) * nStep;
    if (nLength > 0)
        parts.emplace_back(nLastStart, nLength - nLastStart);
    return parts;
}

void BuildModules(SModuleGrid& grid, QSize size, int nRows, int nColumns)
{
    const auto columns = Divide(size.width(), nColumns);
    for (const auto& [nY, nHeight] : Divide(size.height(), nRows)) {
        for (const auto& [nX, nWidth] : columns)
            grid.modules.emplace_back(nX, nY, nWidth, nHeight);
    }
}

/// Away from the cabinet's edge, a module's left and top seams are those of its neighbours.
void BuildSeams(SModuleGrid& grid, QSize size)
{
    // Each seam is listed once: two by two modules give six of each orientation.
    for (const QRectF& rect : grid.modules) {
        if (rect.left() == 0.0)
            grid.verticalSeams.push_back({{rect.topLeft(), rect.bottomLeft()}, true});
        grid.verticalSeams.push_back({{rect.topRight(), rect.bottomRight()}, rect.right() == size.width()});
        if (rect.top() == 0.0)
            grid.horizontalSeams.push_back({{rect.topLeft(), rect.topRight()}, true});
        grid.horizontalSeams.push_back({{rect.bottomLeft(), rect.bottomRight()}, rect.bottom() == size.height()});
    }
}

} // namespace

std::shared_ptr<const SModuleGrid> SModuleGrid::Get(QSize size, int nRows, int nColumns)
{
    // Weak pointers let a grid go with its last user; the key stays, and its slot is filled again
    // at the next request.
    static std::map<std::array<int, 4>, std::weak_ptr<const SModuleGrid>> gridsInUse;
    std::weak_ptr<const SModuleGrid>& pKnown = gridsInUse[{size.width(), size.height(), nRows, nColumns}];
    if (auto pGrid = pKnown.lock())
        return pGrid;

    const auto pGrid = std::make_shared<SModuleGrid>();
    BuildModules(*pGrid, size, nRows, nColumns);
    BuildSeams(*pGrid, size);
    pKnown = pGrid;
    return pGrid;
}
