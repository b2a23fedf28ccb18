#pragma once

#include <QPushButton>

#include <functional>

// A push button that the dialog paints itself: its painter draws the whole
// button, and nothing else is drawn.
class COwnerDrawButton final : public QPushButton
{
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter& painter, const QRect& rect)>;

    explicit COwnerDrawButton(const QString& text, QWidget* parent = nullptr);

    void SetPainter(Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};
