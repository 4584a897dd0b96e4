#pragma once
// The desktop's print queues, as its print system (CUPS) offers them: found and measured
// through Qt Print Support, sent their jobs through the print system's own client, which
// reports a job the queue refuses.

#include <QByteArrayView>
#include <QPageLayout>
#include <QString>

namespace qbox::output
{

// The default queue's name; empty when there is none, or no print system answers.
QString defaultQueue();

class PrintQueue
{
public:
    // The queue of this name, or the default queue for an empty name. Throws PrinterError
    // when there is no such queue.
    explicit PrintQueue(const QString& name);

    // The queue's usual paper and the area of it the printer reaches.
    QPageLayout pageLayout() const;

    // Sends a PDF document as one job of this title. Throws PrinterError when the queue
    // does not take it all; a job begun is then cancelled.
    void submit(const QString& title, QByteArrayView pdf) const;

private:
    QString m_name;
};

} // namespace qbox::output
