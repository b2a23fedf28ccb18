#pragma once

// The program's two timers, shortened through the environment so that tests
// running the program itself need not wait for them.

// How long after the last change the storage file is written: 10 s, or less
// when PELMORA_SAVE_DELAY_MS holds a whole number of milliseconds from 1 to 10000.
int SaveDelayMs();
// How often the storage file is checked for a replacement: every 5 s, or more
// often when PELMORA_WATCH_PERIOD_MS holds a whole number of milliseconds from
// 1 to 5000.
int WatchPeriodMs();
