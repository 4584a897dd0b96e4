#pragma once
// The animation control: plays a silent AVI clip (ui/clip/aviclip.h) over and over in a
// widget the size of the clip. The clip's background, the colour of its first pixel,
// is left see-through, so the clip sits on any window colour.

#include <QImage>
#include <QList>
#include <QWidget>

class QTimer;

class AnimationControl : public QWidget
{
    Q_OBJECT
public:
    explicit AnimationControl(QWidget* parent = nullptr);

    // Loads a clip and shows its first frame. Throws qbox::core::AviError when the file
    // cannot be read or played; the control is then empty.
    void open(const QString& path);
    // From the first frame, repeated until stopped. Does nothing without a clip.
    void play();
    // Stays at the frame on show.
    void stop();

    bool isPlaying() const;
    int frameCount() const { return int(m_frames.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nextFrame();

    QList<QImage> m_frames;
    int m_current = 0;
    QTimer* m_timer = nullptr;
};
