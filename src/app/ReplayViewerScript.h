#pragma once
#include <ostream>
#include <string>

namespace app {

class ReplayViewer;

// Drives the replay viewer as a player would, for automation: one command a line (words as in
// scenarios, # comments), each shown frame 1/60 s.
//   wait SECONDS            shown frames for that long
//   key down|up NAME        a key of the player's (keys as scenarios name them)
//   click X Y               the mouse pressed and released at that pixel
//   drag X1 Y1 X2 Y2        pressed at the first pixel, moved to the second, released
//   tap CONTROL             a click on a control of the bar: PlayPause, Speed05, Speed1, Speed2,
//                           Speed4, Chase, Orbit, Exit
//   seek FRACTION           a click on the seek bar, 0 (start) .. 1 (end)
//   end                     shown frames until the run has been played to its end
//   state                   the watched run's state, as `state` prints it
//   screenshot FILE         windowed: the next shown frame written to FILE (PNG)
// `script` is a file or "-" (standard input). Returns 0; 1 for a bad line or a run that went
// otherwise than recorded; 2 for a refused replay or an unreadable script.
int runViewerScript(ReplayViewer& viewer, const std::string& script, std::ostream& out, std::ostream& err);

}  // namespace app
