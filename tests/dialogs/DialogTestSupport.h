#pragma once

#include "FreshStore.h"
#include "MessageRecorder.h"

#include "dialogs/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

// A dialog test: a fresh store, no language bundle afterwards, and every
// message box recorded and answered OK.
class DialogTest : public FreshStore
{
protected:
    void SetUp() override { FreshStore::SetUp(); }

    void TearDown() override
    {
        Resources::FreeLanguageModule();
        FreshStore::TearDown();
    }

    MessageRecorder boxes;
};

// The widget that `point` of `dialog` falls on and the point in its
// coordinates, so that the event travels as a real one does: to that widget
// first, then to its parents while none takes it.
inline void SendMouse(QWidget& dialog, QEvent::Type type, const QPoint& point,
                      Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* target = dialog.childAt(point);
    if (!target) {
        target = &dialog;
    }
    const QPointF local = target->mapFrom(&dialog, point);
    QMouseEvent event(type, local, dialog.mapToGlobal(QPointF(point)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void Press(QWidget& dialog, const QPoint& point)
{
    SendMouse(dialog, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

inline void DragTo(QWidget& dialog, const QPoint& point)
{
    SendMouse(dialog, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

inline void Release(QWidget& dialog, const QPoint& point)
{
    SendMouse(dialog, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// Replaces the whole text of `field` as the user does: everything selected,
// then typed key by key.
inline void TypeOver(QLineEdit& field, const QString& text)
{
    field.setFocus();
    field.selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(&field, text);
    }
}

// Replaces the whole text of `field` with one paste.
inline void PasteOver(QLineEdit& field, const QString& text)
{
    field.setFocus();
    field.selectAll();
    field.insert(text);
}
