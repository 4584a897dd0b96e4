#pragma once
// A Hayes modem for the serial tests, on the master side of a pseudo-terminal pair: the
// program opens the slave side as its port. An echoing modem sends every byte back and
// answers each command line with "OK"; a silent one takes everything and says nothing;
// an absent one has no device at all.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace qbox::test
{

class FakeModem : public QObject
{
    Q_OBJECT
public:
    enum Kind { Echoing, Silent, Absent };

    explicit FakeModem(Kind kind);
    ~FakeModem() override;

    // The device the program opens: the slave side, or a name where nothing is.
    QString device() const { return m_device; }
    // Names the device as the program's port N in the settings store.
    void attachAs(int port) const;

    // Every byte the program has sent so far (lets window events run first, so nothing
    // written is still on its way).
    QByteArray received();

    // The line settings the port is set to now, as "baud,parity,data bits,stop bits".
    QString line() const;

private:
    void readMaster();

    Kind m_kind;
    int m_master = -1;
    int m_slave = -1; // held open so the master never sees a hang-up between opens
    QString m_device;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_received;
};

} // namespace qbox::test
