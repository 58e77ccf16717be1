#pragma once
// The other copies of the program on this desktop, found by their windows.

// Asks each of them to stop waiting, as /cancel does; its exit code:
// ExitWaiting when one stopped, ExitNotAsked when none did and one could not
// be asked, ExitNoneWaiting otherwise.
int StopOtherCopies();
