#pragma once

/// The strips, labels and buttons of the run's screen.
void RegisterWidgetTypes();
