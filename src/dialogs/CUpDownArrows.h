#pragma once

#include <QWidget>

class QToolButton;

// The up-down arrows of a dialog: two small buttons stacked on top of each
// other. Like the handheld's control it reports a step of -1 for the up arrow
// and +1 for the down arrow.
class CUpDownArrows final : public QWidget
{
    Q_OBJECT

public:
    explicit CUpDownArrows(QWidget* parent = nullptr);

    // The field the arrows belong to; with `arrowKeys`, the Up and Down keys in
    // that field act as the arrows.
    void SetBuddy(QWidget* buddy, bool arrowKeys);
    QWidget* Buddy() const { return m_buddy; }

signals:
    void Stepped(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QWidget* m_buddy = nullptr;
};
