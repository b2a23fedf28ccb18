/*
 * Copies the display settings out of the preferences and back through their setters; Of fills the
 * struct by position, so its order must match the field declarations.
 */
#include "DisplayChoices.h"

#include "CPreferences.h"

DisplayChoices DisplayChoices::Of(const CPreferences& preferences)
{
    return {preferences.HidePurchased(), preferences.DisplayQty(), preferences.DisplayLoc(),
            preferences.DisplayCpn(), preferences.DisplayPrice()};
}

void DisplayChoices::ApplyTo(CPreferences& preferences) const
{
    preferences.SetHidePurchased(hidden);
    preferences.SetDisplayCpn(showCpn);
    preferences.SetDisplayLoc(showLoc);
    preferences.SetDisplayPrice(showPrice);
    preferences.SetDisplayQty(showQty);
}
