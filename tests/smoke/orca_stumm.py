"""Orca 43 without sound, for the screen-reader tests.

Runs Orca's own start script with its speech output set up as a no-op:
every phrase Orca would speak is still written to its debug log as a
"SPEECH OUTPUT:" line, which is opened line-buffered so that a test can read
it while Orca runs. Orca's settings go to a folder of the test's own. Orca
normally refuses to start beside another Orca of the same user and names its
process "orca"; both are left out, so that this one can run beside a user's
Orca (or another test's) on its own session bus without either stopping the
other.
With "maus" Orca's mouse review is on: it speaks what the pointer comes to
rest on, as a user exploring the window with the mouse hears it.
  orca_stumm.py DEBUG_FILE SETTINGS_FOLDER [LEVEL [maus]]  (LEVEL: all, the default, or info)
"""
import runpy
import sys

debugdatei, einstellungen = sys.argv[1], sys.argv[2]
stufe = sys.argv[3] if len(sys.argv) > 3 else "all"
maus = len(sys.argv) > 4 and sys.argv[4] == "maus"

from orca import debug, settings, speech  # noqa: E402

speech.init = lambda: None
settings.enableMouseReview = maus
debug.debugLevel = debug.LEVEL_ALL if stufe == "all" else debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debugdatei, "w", buffering=1, encoding="utf-8")

sys.argv = ["orca", "--user-prefs", einstellungen]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_start")
orca["main"].__globals__["otherOrcas"] = lambda: []
orca["main"].__globals__["setProcessName"] = lambda name: False
sys.exit(orca["main"]())
