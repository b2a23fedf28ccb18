#pragma once

// How long after the last change the storage file is written: 10 s, or less
// when the environment variable PELMORA_SAVE_DELAY_MS holds a whole number of
// milliseconds from 1 to 10000, so that tests running the program itself need
// not wait.
int SaveDelayMs();
