#pragma once

/// The parent who runs, and the controls of the run's screen.
void RegisterPlayerTypes();
