// Leaves the first scene, which exists to create the services, when that scene's own wiring says so.
#pragma once

#include "engine/scene/Component.h"

class Prestartup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Prestartup>& type);

    void Load();
};
