#pragma once

#include "FreshStore.h"
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "SampleList.h"

#include "core/CQvRegistry.h"
#include "platform/MessageBox.h"
#include "ui/CMainFrame.h"
#include "ui/CPelmoraApp.h"
#include "ui/ListFonts.h"
#include "ui/Sounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The real application object started offscreen on a storage file, with
// message boxes answered OK and sounds recorded.
class AppFixture : public FreshStore
{
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Sounds::SetRecorder([this](const QString& name) { sounds << name; });
    }

    void TearDown() override
    {
        if (m_app) {
            m_app->ExitInstance();
        }
        m_app.reset();
        Sounds::SetRecorder({});
        FreshStore::TearDown();
    }

    static CQvRegistry UserKey()
    {
        return CQvRegistry(HKEY_CURRENT_USER, QStringLiteral("Software\\Kestrune\\Pelmora"));
    }

    void SetLanguageId(uint32_t id) { UserKey().WriteDword(QStringLiteral("Language ID"), id); }

    // Settings meant to be found at start have to be written before this call.
    CPelmoraApp& Start()
    {
        m_app = std::make_unique<CPelmoraApp>();
        m_app->InitInstance();
        QCoreApplication::processEvents();
        return *m_app;
    }

    CMainFrame& Frame() { return *m_app->MainFrame(); }
    CShopListWnd& List() { return Frame().ListWindow(); }

    // The name of the entry in row `row` of the page, empty for an empty row.
    QString RowName(size_t row)
    {
        const int32_t index = List().Layout().GetRows().at(row).index;
        // A negative index marks a row without an entry; at() above throws for a row number past
        // the page.
        const CShopItem* item = index < 0 ? nullptr : ItemAtIndex(List().Data().ItemList(), index);
        return item ? item->GetName() : QString();
    }

    static QString StorageText()
    {
        QFile file(SampleStoragePath());
        file.open(QIODevice::ReadOnly);
        // Written as UTF-16 holding only 8-bit characters.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(file.readAll().constData()),
                                  file.size() / 2);
    }

    std::unique_ptr<CPelmoraApp> m_app;
    MessageRecorder boxes;
    QStringList sounds;
};
