// Lets a button open the bug-report form, since a binding can reach only a component.
#pragma once

#include "engine/scene/Component.h"

class ErrorMenuOpener : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ErrorMenuOpener>& type);

    void Open();
};
