#include "IdText.h"
#include "ReceiverRecords.h"
#include "TestMain.h"

class CRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void idTextRoundTrips()
    {
        const QUuid id("{0123abcd-00ef-4a5b-8c9d-0e1f2a3b4c5d}");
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
        QTest::newRow("dash missing") << "0123ABCD00EF" << QUuid("{0123abcd-0000-0000-0000-000000000000}");
    }

    void damagedIdTextLeavesZeros()
    {
        QFETCH(QString, text);
        QTEST(TextToId(text.toStdString()), "id");
    }

    void firstValidModuleGivesTheLowByteOfTheTypeCode()
    {
        SReceiverMonitorInfo card;
        card.m_nTypeCodeHigh = 0x12;
        card.m_nTypeCodeMid = 0x734;
        card.m_byTypeCodeLow = 0x56;
        card.m_mapTypeEntries[0].m_nTypeCodeLow = 0x11;
        card.m_mapTypeEntries[1].m_bTypeValid = true;
        QCOMPARE(card.GetCabinetTypeCode(), 0x123456);

        card.m_mapTypeEntries[2].m_bTypeValid = true;
        card.m_mapTypeEntries[2].m_nTypeCodeLow = 0x1AB;
        QCOMPARE(card.GetCabinetTypeCode(), 0x1234AB);
    }
};

VIEWAREA_TEST_MAIN(CRecordsTest)
#include "RecordsTest.moc"
