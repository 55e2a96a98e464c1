// The journal's types, for content and bindings.
#pragma once

void RegisterJournalTypes();
