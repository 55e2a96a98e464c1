// Describes the run controller, the watch, the hatch and the run's log to the engine.
#pragma once

void RegisterRunTypes();
