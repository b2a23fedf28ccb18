#include "ShortenedTimers.h"

#include "storage/CShopListData.h"
#include "storage/CStorageWatch.h"

#include <QtGlobal>

namespace {

// The variable's milliseconds when they lie from 1 to `longest`, else `longest`.
int Shortened(const char* variable, int longest)
{
    bool ok = false;
    const int shortened = qEnvironmentVariableIntValue(variable, &ok);
    return ok && shortened > 0 && shortened <= longest ? shortened : longest;
}

} // namespace

int SaveDelayMs()
{
    return Shortened("PELMORA_SAVE_DELAY_MS", CShopListData::kSaveDelayMs);
}

int WatchPeriodMs()
{
    return Shortened("PELMORA_WATCH_PERIOD_MS", CStorageWatch::kPeriodMs);
}
