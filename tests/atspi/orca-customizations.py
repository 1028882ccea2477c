# Orca's settings for the test that reads what it says from its debug log.
import orca.debug
import orca.settings

# The log is read while Orca runs: each line reaches the file as it is written.
orca.debug.debugFile.reconfigure(line_buffering=True)
# No synthesiser: Orca logs what it would say before handing it to one.
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
orca.settings.enableSound = False
