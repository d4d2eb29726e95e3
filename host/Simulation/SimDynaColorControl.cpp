/*
 * Records a gamut measurement together with its cabinet type, and looks up standard gamuts in a
 * fixed table.
 */
#include "SimDynaColorControl.h"

namespace {

/// Red, green, blue and white, in the order of EnStandardGamut.
constexpr SStandardGamut kStandardGamuts[] = {
    {0.640, 0.330, 0.300, 0.600, 0.150, 0.060, 0.3127, 0.3290},
    {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3140, 0.3510},
    {0.708, 0.292, 0.170, 0.797, 0.131, 0.046, 0.3127, 0.3290},
    {0.640, 0.330, 0.210, 0.710, 0.150, 0.060, 0.3127, 0.3290},
};

} // namespace

void CSimDynaColorControl::SetGamut(uint nCabinetType, const SColorGamut& gamut)
{
    Change([&] {
        // Measuring type 2 after type 1 makes HasGamut false for type 1, as both members are
        // overwritten.
        m_measuredType = nCabinetType;
        m_gamut = gamut;
        return true;
    });
}

void CSimDynaColorControl::GetStandardGamut(int nId, SStandardGamut& gamut) const
{
    // An id outside 0 to 3 leaves the caller's gamut untouched.
    if (nId >= 0 && nId < static_cast<int>(std::size(kStandardGamuts)))
        gamut = kStandardGamuts[nId];
}
