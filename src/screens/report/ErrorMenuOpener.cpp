/*
 * Passes a bound button's click on to GlobalTools, which opens the error menu.
 */
#include "screens/report/ErrorMenuOpener.h"

#include "data/GlobalTools.h"
#include "engine/reflection/Reflection.h"

void ErrorMenuOpener::Describe(engine::TypeBuilder<ErrorMenuOpener>& type) {
    type.Method("Open", &ErrorMenuOpener::Open);
}

void ErrorMenuOpener::Open() {
    GlobalTools::OpenErrorMenu();
}
