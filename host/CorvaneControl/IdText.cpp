/*
 * Converts ids to and from text byte by byte in RFC 4122 order, with one shared rule for where the
 * dashes go.
 */
#include "IdText.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kIdBytes = 16;
constexpr int kHexBase = 16;
constexpr std::ptrdiff_t kDigitsPerByte = 2;

bool IsGroupStart(int nByte)
{
    // At two digits a byte, these dashes follow digits 8, 12 and 16; the last 16 digits run on
    // without one.
    return nByte == 4 || nByte == 6 || nByte == 8;
}

} // namespace

std::string IdToText(const QUuid& id)
{
    const QByteArray digits = id.toRfc4122().toHex().toUpper();
    std::string strText;
    for (int nByte = 0; nByte < kIdBytes; ++nByte) {
        if (IsGroupStart(nByte))
            strText += '-';
        strText.append(digits.constData() + nByte * kDigitsPerByte, kDigitsPerByte);
    }
    return strText;
}

QUuid TextToId(const std::string& strText)
{
    QByteArray bytes(kIdBytes, '\0');
    const char* pNext = strText.data();
    const char* const pEnd = pNext + strText.size();
    for (int nByte = 0; nByte < kIdBytes; ++nByte) {
        if (IsGroupStart(nByte) && (pNext == pEnd || *pNext++ != '-'))
            break;
        unsigned char byValue = 0;
        // The range is cut at the end of the text: a lone last digit "A" still gives 0x0A, and an
        // empty range gives an error that ends the loop.
        const auto result = std::from_chars(pNext, pNext + std::min(kDigitsPerByte, pEnd - pNext), byValue, kHexBase);
        if (result.ec != std::errc())
            break;
        bytes[nByte] = static_cast<char>(byValue);
        pNext = result.ptr;
    }
    return QUuid::fromRfc4122(bytes);
}
