/*
 * Checks the reference count that CUnknownObject keeps and how kz::scoped_refptr drives it. Probe
 * is the object under test and can report its destruction through a flag owned by the test. The
 * tests follow the count from 0 through AddRef, QueryInterface, copying and Release, where
 * reaching 0 deletes the object. So the probes released to 0 are made with new, while those on the
 * stack are never released.
 */
#include <QtTest>

#include "kernel/kernel.h"

namespace {

class Probe : public CUnknownObject<IMessageTgroupSessionObserver>
{
public:
    explicit Probe(bool *pDestroyed = nullptr)
        : m_pDestroyed(pDestroyed)
    {
    }
    ~Probe() override
    {
        if (m_pDestroyed)
            *m_pDestroyed = true;
    }

private:
    bool *m_pDestroyed;
};

} // namespace

class TestUnknownObject : public QObject
{
    Q_OBJECT

private slots:
    void countStartsAtZeroAndFollowsAddRef()
    {
        Probe probe;
        QCOMPARE(probe.GetRef(), 0L);
        QCOMPARE(probe.AddRef(), 1L);
        QCOMPARE(probe.AddRef(), 2L);
        QCOMPARE(probe.GetRef(), 2L);
    }

    void queryInterfaceAnswersAnyId_data()
    {
        QTest::addColumn<quint32>("idData");
        QTest::addRow("own interface") << IMessageTgroupSessionObserver::interfaceId().data1;
        QTest::addRow("another interface") << IMessageBuddyChatObserver::interfaceId().data1;
        QTest::addRow("zero id") << quint32(0);
    }

    void queryInterfaceAnswersAnyId()
    {
        QFETCH(quint32, idData);
        const IID iid {idData, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
        Probe probe;
        void *pOut = nullptr;
        QCOMPARE(probe.QueryInterface(iid, &pOut), S_OK);
        using Base = CUnknownObject<IMessageTgroupSessionObserver>;
        // A void pointer is compared by address alone, so the probe is first cast to the base
        // whose address the query hands out.
        QCOMPARE(pOut, static_cast<void *>(static_cast<Base *>(&probe)));
        QCOMPARE(probe.GetRef(), 1L);
    }

    void releaseToZeroDeletes()
    {
        bool bDestroyed = false;
        auto *pProbe = new Probe(&bDestroyed);
        pProbe->AddRef();
        pProbe->AddRef();
        QCOMPARE(pProbe->Release(), 1L);
        QVERIFY(!bDestroyed);
        QCOMPARE(pProbe->Release(), 0L);
        QVERIFY(bDestroyed);
    }

    void copyCarriesTheCount()
    {
        Probe first;
        first.AddRef();
        first.AddRef();
        Probe copy(first);
        QCOMPARE(copy.GetRef(), 2L);
        Probe assigned;
        // Assignment overwrites the target's own count, here 0, with the source's 2.
        assigned = first;
        QCOMPARE(assigned.GetRef(), 2L);
    }

    void scopedRefptrHoldsOneReference()
    {
        bool bDestroyed = false;
        auto *pProbe = new Probe(&bDestroyed);
        {
            kz::scoped_refptr<Probe> first(pProbe);
            kz::scoped_refptr<Probe> second = first;
            QCOMPARE(pProbe->GetRef(), 2L);
            // The move hands over the reference without adding one, so the count stays 2. At the
            // end of the scope first and moved give up one each, and 0 deletes the probe.
            kz::scoped_refptr<Probe> moved(std::move(second));
            QCOMPARE(pProbe->GetRef(), 2L);
            QVERIFY(!second);
        }
        QVERIFY(bDestroyed);
    }
};

QTEST_GUILESS_MAIN(TestUnknownObject)
#include "tst_unknownobject.moc"
