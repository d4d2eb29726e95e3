/*
 * Packs the three parts of a receiver's cabinet type code into one integer.
 */
#include "ReceiverRecords.h"

int SReceiverMonitorInfo::GetCabinetTypeCode() const
{
    std::uint8_t byLow = m_byTypeCodeLow;
    // The map runs in ascending key order, so the lowest-keyed valid entry with a positive code
    // replaces the card's own low byte.
    for (const auto& [nKey, entry] : m_mapTypeEntries) {
        if (entry.m_bTypeValid && entry.m_nTypeCodeLow > 0) {
            byLow = static_cast<std::uint8_t>(entry.m_nTypeCodeLow);
            break;
        }
    }
    const auto nHigh = static_cast<std::uint32_t>(m_nTypeCodeHigh);
    const std::uint32_t nMid = static_cast<std::uint8_t>(m_nTypeCodeMid);
    // Parts 1, 2 and 3 give 0x010203, which is 66051.
    return static_cast<int>(nHigh << 16U | nMid << 8U | byLow);
}
