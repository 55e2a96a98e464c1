/*
 * Makes a body part known to the engine's reflection and holds the two accessors that go through
 * its scene reference.
 */
#include "shelter/family/CharBodyPartData.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

void CharBodyPartData::Describe(engine::TypeBuilder<CharBodyPartData>& type) {
    using D = CharBodyPartData;
    // Every data member has an entry here; one added to the class stays unknown to reflection
    // until it is listed too.
    type.Field("_handle", &D::_handle)
        .Field("_bodyPartName", &D::_bodyPartName)
        .Field("_bodyPartType", &D::_bodyPartType)
        .Field("_flags", &D::_flags)
        .Field("_weight", &D::_weight)
        .Field("_variant", &D::_variant)
        .Field("_progressIndex", &D::_progressIndex)
        .Field("_sick", &D::_sick)
        .Field("_tired", &D::_tired)
        .Field("_fatigued", &D::_fatigued)
        .Field("_hurt", &D::_hurt)
        .Field("_crazy", &D::_crazy)
        .Field("_dead", &D::_dead)
        .Field("_tag", &D::_tag)
        .Field("_decorSuffix", &D::_decorSuffix)
        .Field("_chanceToShow", &D::_chanceToShow);
}

engine::Object* CharBodyPartData::Handle() const {
    // The member is an engine::Ref, so callers get the plain pointer that Get yields.
    return _handle.Get();
}

void CharBodyPartData::SetHandle(engine::Object* value) {
    _handle = value;
}
