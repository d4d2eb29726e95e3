/*
 * Checks how plain records are laid out in memory, turned to text and combined into codes. Ids go
 * to text and back, damaged text included. Colour space records are built by placement new over
 * memory filled with stray bytes, so that a word their constructor leaves unset shows up, and a
 * receiver record is filled by hand to see which fields its type code is made of.
 */
#include "CabinetParam.h"
#include "IdText.h"
#include "ReceiverRecords.h"
#include "TestMain.h"

#include <cstring>
#include <functional>
#include <new>

namespace {

using Construct = std::function<void(void*)>;

/// The bytes of a record constructed over memory that holds 0xAA, as the heap or the stack may.
template <typename Record>
QByteArray BuiltOverStrayBytes(const Construct& construct)
{
    // Placement new needs storage with the record's own size and alignment, which a plain byte
    // array does not promise.
    alignas(Record) unsigned char memory[sizeof(Record)];
    std::memset(memory, 0xAA, sizeof(memory));
    construct(memory);
    // The bytes are copied while the record is still alive, since its contents may change as it is
    // destroyed.
    const QByteArray bytes(reinterpret_cast<const char*>(memory), sizeof(memory));
    // Nothing destroys an object made by placement new, so the destructor is called by hand to
    // release what the record holds.
    std::launder(reinterpret_cast<Record*>(memory))->~Record();
    return bytes;
}

} // namespace

class CRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void idTextRoundTrips()
    {
        const QUuid id("{0123abcd-00ef-4a5b-8c9d-0e1f2a3b4c5d}");
        // The text is in upper case without braces, and has no dash before the last twelve digits,
        // unlike QUuid's own form.
        QCOMPARE(QString::fromStdString(IdToText(id)), "0123ABCD-00EF-4A5B-8C9D0E1F2A3B4C5D");
        QCOMPARE(TextToId(IdToText(id)), id);
    }

    void damagedIdTextLeavesZeros_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUuid>("id");
        QTest::newRow("empty") << "" << QUuid();
        QTest::newRow("no digits") << "layer" << QUuid();
        QTest::newRow("cut short") << "0123ABCD-00EF" << QUuid("{0123abcd-00ef-0000-0000-000000000000}");
        // After the first eight digits a dash is expected, so reading stops there and 00EF is
        // lost, while the row above keeps it.
        QTest::newRow("dash missing") << "0123ABCD00EF" << QUuid("{0123abcd-0000-0000-0000-000000000000}");
    }

    void damagedIdTextLeavesZeros()
    {
        QFETCH(QString, text);
        QTEST(TextToId(text.toStdString()), "id");
    }

    /// The host's layout holds the three later primaries' states in 8-byte words that are 0.
    void stateWordsOfTheColourSpaceAreZero_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("nColorSpace"); // its offset in the bytes
        const SCabinetColorSpace space;
        const SCabinetParam type;
        constexpr int nInType = 240; // the host's layout
        QTest::newRow("a colour space") << BuiltOverStrayBytes<SCabinetColorSpace>([](void* p) {
            new (p) SCabinetColorSpace;
        }) << 0;
        // A copy constructor fills the memory by its own path, so copies get rows of their own.
        QTest::newRow("a copied colour space")
            << BuiltOverStrayBytes<SCabinetColorSpace>([&](void* p) { new (p) SCabinetColorSpace(space); }) << 0;
        QTest::newRow("a cabinet type") << BuiltOverStrayBytes<SCabinetParam>([](void* p) { new (p) SCabinetParam; })
                                        << nInType;
        QTest::newRow("a copied cabinet type")
            << BuiltOverStrayBytes<SCabinetParam>([&](void* p) { new (p) SCabinetParam(type); }) << nInType;
    }

    void stateWordsOfTheColourSpaceAreZero()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, nColorSpace);
        constexpr int kWordSize = 8;
        // Inside a cabinet type the words lie at 240 + 48 = 288, 336 and 384.
        for (const int nWord : {48, 96, 144})
            QCOMPARE(bytes.mid(nColorSpace + nWord, kWordSize), QByteArray(kWordSize, '\0'));
    }

    void firstValidModuleGivesTheLowByteOfTheTypeCode()
    {
        SReceiverMonitorInfo card;
        card.m_nTypeCodeHigh = 0x12;
        card.m_nTypeCodeMid = 0x734;
        card.m_byTypeCodeLow = 0x56;
        card.m_mapTypeEntries[0].m_nTypeCodeLow = 0x11;
        card.m_mapTypeEntries[1].m_bTypeValid = true;
        // Only the low byte 0x34 of the middle field counts. Entry 0 has a code but is not valid,
        // and entry 1 is valid but was given no code, so the card's own 0x56 ends the number.
        QCOMPARE(card.GetCabinetTypeCode(), 0x123456);

        card.m_mapTypeEntries[2].m_bTypeValid = true;
        card.m_mapTypeEntries[2].m_nTypeCodeLow = 0x1AB;
        // Entry 2 is valid and has a code, so its low byte 0xAB replaces 0x56. The leading 1 of
        // 0x1AB is cut off and not carried into the middle byte.
        QCOMPARE(card.GetCabinetTypeCode(), 0x1234AB);
    }
};

VIEWAREA_TEST_MAIN(CRecordsTest)
#include "RecordsTest.moc"
