// One of the pictures from which a family member is put together: what kind it is, and which state it shows.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shelter/family/CharacterEnums.h"

class CharBodyPartData {
public:
    /// A SPECIAL is a whole figure, such as the mutant. LAYERs are laid over the rest, as many as fit.
    enum class EBodyPartType { NONE, HEAD, BODY, LAYER, SPECIAL, EYELIDS, HAT, HAIR };

    /// The name of the rare dead figure: it can appear on Thursdays only, and once.
    static constexpr char RARE_FIGURE[] = "DeadT50";

    static void Describe(engine::TypeBuilder<CharBodyPartData>& type);

    engine::Object* Handle() const;
    void SetHandle(engine::Object* value);
    const std::string& BodyPartName() const { return _bodyPartName; }
    void SetBodyPartName(std::string value) { _bodyPartName = std::move(value); }
    EBodyPartType BodyPartType() const { return _bodyPartType; }
    void SetBodyPartType(EBodyPartType value) { _bodyPartType = value; }
    ECharFeatureFlags Flags() const { return _flags; }
    void SetFlags(ECharFeatureFlags value) { _flags = value; }
    /// Its score when the layers were last matched.
    int Weight() const { return _weight; }
    void SetWeight(int value) { _weight = value; }
    /// Parts go with the body of the same variant.
    int Variant() const { return _variant; }
    void SetVariant(int value) { _variant = value; }
    int ProgressIndex() const { return _progressIndex; }
    void SetProgressIndex(int value) { _progressIndex = value; }

    bool Sick() const { return _sick; }
    void SetSick(bool value) { _sick = value; }
    bool Tired() const { return _tired; }
    void SetTired(bool value) { _tired = value; }
    bool Fatigued() const { return _fatigued; }
    void SetFatigued(bool value) { _fatigued = value; }
    bool Hurt() const { return _hurt; }
    void SetHurt(bool value) { _hurt = value; }
    bool Crazy() const { return _crazy; }
    void SetCrazy(bool value) { _crazy = value; }
    bool Dead() const { return _dead; }
    void SetDead(bool value) { _dead = value; }

    /// A mutant shows the parts that carry its tag.
    const std::string& Tag() const { return _tag; }
    /// How the names of the sprites for this hat slot end.
    const std::string& DecorSuffix() const { return _decorSuffix; }
    /// From 0 to 1, for a SPECIAL.
    float ChanceToShow() const { return _chanceToShow; }
    void SetChanceToShow(float value) { _chanceToShow = value; }

private:
    engine::Ref<engine::Object> _handle;
    std::string _bodyPartName;
    EBodyPartType _bodyPartType = EBodyPartType::NONE;
    ECharFeatureFlags _flags = ECharFeatureFlags::NONE;
    int _weight = 0;
    int _variant = 0;
    int _progressIndex = 0;
    bool _sick = false;
    bool _tired = false;
    bool _fatigued = false;
    bool _hurt = false;
    bool _crazy = false;
    bool _dead = false;
    std::string _tag;
    std::string _decorSuffix;
    float _chanceToShow = 1;
};

inline engine::EnumNames NamesOf(CharBodyPartData::EBodyPartType) {
    return {"NONE", "HEAD", "BODY", "LAYER", "SPECIAL", "EYELIDS", "HAT", "HAIR"};
}
