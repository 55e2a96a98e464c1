#pragma once

/// Makes the shelter's controller known to content files.
void RegisterShelterControlTypes();
