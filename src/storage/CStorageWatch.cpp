/*
 * Polls the storage file on a repeating timer and reports a change through the callback.
 */
#include "CStorageWatch.h"

#include "StorageFile.h"

CStorageWatch::CStorageWatch(std::function<void()> onChanged) : m_onChanged(std::move(onChanged))
{
    m_timer.setInterval(kPeriodMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
}

void CStorageWatch::Start()
{
    m_timer.start();
}

void CStorageWatch::Tick()
{
    // The check comes first, so it runs even without a callback.
    if (StorageFile::CheckForChange() && m_onChanged) {
        m_onChanged();
    }
}
