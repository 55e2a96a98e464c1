#pragma once

/// Makes the event records and the event manager known to content files.
void RegisterShelterEventTypes();
