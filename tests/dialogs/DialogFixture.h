/*
 * Gives dialog tests an empty store, recorded message boxes and helpers that reach controls by
 * number. RunOpen runs a dialog modally and hands control to the test's lambda while it is open,
 * where Find, Click and Labels work on the widgets. AddKeys and KeyNames go to the store directly,
 * past the dialogs, so a test can set up and check data without relying on the code it tests.
 */
#pragma once

#include "FreshStore.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"

#include "core/CQvRegistry.h"
#include "dialogs/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/SubKeyNames.h"

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

// A fresh registry store, message boxes recorded and answered with `answer`,
// and the real dialogs run modally offscreen.
class DialogFixture : public FreshStore
{
protected:
    void SetUp() override { FreshStore::SetUp(); }
    void TearDown() override
    {
        // Keeps a language loaded by one test from reaching the next.
        Resources::FreeLanguageModule();
        FreshStore::TearDown();
    }

    // Runs the dialog modally and calls `whileOpen` once it is open.
    static int RunOpen(QDialog& dialog, const std::function<void()>& whileOpen)
    {
        // The lambda holds its own copy of `whileOpen`, which may be a temporary at the call.
        return ModalDriver::Exec(dialog, [whileOpen](QDialog&) { whileOpen(); });
    }

    template <class Widget> static Widget* Find(const QDialog& dialog, int id)
    {
        auto* widget = DialogBuilder::ControlAs<Widget>(dialog, id);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    static void Click(const QDialog& dialog, int id)
    {
        QTest::mouseClick(DialogBuilder::Control(dialog, id), Qt::LeftButton);
    }

    // The keys below `path` of HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora", as stored.
    static QStringList KeyNames(const QString& path)
    {
        return SubKeyNames(CQvRegistry(HKEY_LOCAL_MACHINE,
                                       QStringLiteral("Software\\Kestrune\\Pelmora\\") + path));
    }
    static void AddKeys(const QString& path, const QStringList& names)
    {
        const CQvRegistry key(HKEY_LOCAL_MACHINE,
                              QStringLiteral("Software\\Kestrune\\Pelmora\\") + path);
        for (const QString& name : names) {
            // Called only for the key it creates; the returned object is dropped at once and the
            // key stays in the store.
            CQvRegistry::Child(key.GetKey(), name);
        }
    }

    // Top-level rows only, first column, in the order shown, so a comparison also checks the
    // sorting.
    static QStringList Labels(const QTreeWidget& tree)
    {
        QStringList labels;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            labels << tree.topLevelItem(i)->text(0);
        }
        return labels;
    }
    static QStringList Labels(const QListWidget& list)
    {
        QStringList labels;
        for (int i = 0; i < list.count(); ++i) {
            labels << list.item(i)->text();
        }
        return labels;
    }

    // New for each test, as googletest builds a fixture object per test, but it keeps collecting
    // within one.
    MessageRecorder boxes;
};
