#pragma once

#include "CListLayout.h"

class QPaintDevice;
struct CListFonts;

// Widens the Loc column to its title and the Price column to the money text
// of 99.99 in the user's format, both in the Description font, where they run
// wider than the "WW" and "999.99" the columns are first measured by, as the
// French "Empl" and "99,99 €" do.
void WidenTextColumns(CListLayout::Metrics& metrics, const CListFonts& fonts, QPaintDevice* device);
