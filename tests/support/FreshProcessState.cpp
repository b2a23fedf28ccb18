/*
 * Adds a gtest listener that makes a fresh home and resets process-wide state before each test,
 * then resets again and removes the home after it. At the end, pending deferred deletes run first,
 * while store and home still exist, and the store is closed before its home goes. gtest owns the
 * listener once it is appended.
 */
#include "FreshProcessState.h"

#include "TestHome.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCaches.h"
#include "platform/RegistryStore.h"
#include "platform/ResourceModule.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class FreshStateListener final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        TestHome::Setup();
        Forget();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Objects the test left to be deleted later may still write to the store.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forget();
        TestHome::Remove();
    }

private:
    void Forget()
    {
        RegistryStore::Shutdown();
        Resources::FreeLanguageModule();
        ProcessCaches::ClearAll();
        Clock::SetOverride({});
        SetMessageHandler(nullptr);
        QLocale::setDefault(m_startLocale);
    }

    // Taken when the listener is built, so it must be installed before other code changes the
    // default locale.
    const QLocale m_startLocale;
};

} // namespace

namespace FreshProcessState {

void InstallForEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
}

} // namespace FreshProcessState
