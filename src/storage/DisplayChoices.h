#pragma once

class CPreferences;

// What the Display Settings dialog chooses: the optional columns and whether
// purchased items are hidden rather than crossed out.
struct DisplayChoices
{
    bool hidden = false;
    bool showQty = true;
    bool showLoc = true;
    bool showCpn = true;
    bool showPrice = true;

    static DisplayChoices Of(const CPreferences& preferences);
    void ApplyTo(CPreferences& preferences) const;
};
