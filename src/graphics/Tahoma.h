#pragma once

// Makes the Tahoma face of Debian's fonts-wine, which lies outside fontconfig's
// folders, known to the program when it is installed; without it fontconfig
// substitutes another face. Only the first call does anything.
void RegisterTahoma();
