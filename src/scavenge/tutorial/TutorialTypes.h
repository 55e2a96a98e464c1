#pragma once

/// The tutorial run, its markers and the controls overlay.
void RegisterTutorialTypes();
