/*
 * Decodes a whole clip up front into images with a transparent background, then lets a timer step
 * an index through them while paintEvent draws the image at that index. The timer runs only while
 * there are frames, which nextFrame relies on for its modulo.
 */
#include "ui/animationcontrol.h"

#include "platform/regularfile.h"
#include "ui/clip/aviclip.h"

#include <QFile>
#include <QPainter>
#include <QTimer>

AnimationControl::AnimationControl(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AnimationControl::nextFrame);
}

void AnimationControl::open(const QString& path)
{
    // The old clip is dropped before the file is read, so a throw below leaves the control empty.
    stop();
    m_frames.clear();
    m_current = 0;
    update();

    QFile file;
    if (!qbox::platform::openRegularFile(file, path))
        throw qbox::core::AviError("the clip cannot be read");
    const qbox::core::AviClip clip = qbox::core::readAviClip(file.readAll());

    // One key colour serves all frames, and a pixel equal to it turns transparent wherever it lies
    // in the picture.
    const quint32 background = clip.frames.front().front();
    for (const qbox::core::AviFrame& pixels : clip.frames) {
        QImage frame(clip.width, clip.height, QImage::Format_ARGB32);
        for (int y = 0; y < clip.height; ++y) {
            auto* line = reinterpret_cast<quint32*>(frame.scanLine(y));
            const quint32* from = pixels.data() + size_t(y) * size_t(clip.width);
            for (int x = 0; x < clip.width; ++x)
                line[x] = from[x] == background ? 0u : from[x];
        }
        m_frames.append(frame);
    }
    m_timer->setInterval(clip.frameIntervalMs);
    resize(clip.width, clip.height);
}

void AnimationControl::play()
{
    if (m_frames.isEmpty())
        return;
    m_current = 0;
    update();
    // Starting a running timer begins its interval anew, so the first frame gets its full time.
    m_timer->start();
}

void AnimationControl::stop()
{
    m_timer->stop();
}

bool AnimationControl::isPlaying() const
{
    return m_timer->isActive();
}

void AnimationControl::nextFrame()
{
    // With 3 frames the index runs 0, 1, 2, 0.
    m_current = (m_current + 1) % int(m_frames.size());
    update();
}

void AnimationControl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_frames.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_frames.at(m_current));
}
