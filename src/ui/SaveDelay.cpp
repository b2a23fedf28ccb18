/*
 * Lets the environment shorten the save delay but not lengthen it; an unset, non-numeric or
 * out-of-range value gives the full delay.
 */
#include "SaveDelay.h"

#include "storage/CShopListData.h"

#include <QtGlobal>

int SaveDelayMs()
{
    bool ok = false;
    const int shortened = qEnvironmentVariableIntValue("PELMORA_SAVE_DELAY_MS", &ok);
    return ok && shortened > 0 && shortened <= CShopListData::kSaveDelayMs
               ? shortened
               : CShopListData::kSaveDelayMs;
}
