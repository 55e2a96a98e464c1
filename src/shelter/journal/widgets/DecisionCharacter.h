// The base of everything that can be chosen on a page of the journal. It sits beside a sprite, which it dims while it
// is not chosen, and may stand for a family member. A choice lasts until the end of the day. A child of the sprite
// named "Disabled" gets the widget through its proxy, so that the scene can mark it: a member who is away on a trip,
// one who is missing, one who has died, and one at home who cannot be chosen each get a mark of their own shape.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Character;
class zdSprite;

class DecisionCharacter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DecisionCharacter>& type);

    /// For the start of a day.
    virtual void Refresh() {}
    /// For the end of a day, and whenever a rival is chosen.
    virtual void Reset();
    virtual void TurnOn(bool playSound);
    virtual void TurnOff(bool playSound);
    /// Answers a tap. Returns whether it is chosen now.
    virtual bool Activate() = 0;

    Character* DecisionChar() const;
    virtual bool DecisionCharDisabled() const;
    /// The sprite of the mark laid over it while it cannot be chosen.
    virtual std::string DisabledMark() const;
    bool IsChosen() const { return _active; }

    void OnMouseDown();
    void OnFirstActivation() override;

protected:
    static void PlayConfirmation();
    /// With the sound.
    void Turn(bool on);
    void SetLook(float opacity, bool playSound);

    std::string _characterName;
    float _activeOpacity = 1;
    float _inactiveOpacity = 0.6f;
    bool _activatable = true;
    bool _highlightable = true;
    bool _destroyOnWrongData = true;  // removes itself when there is no such member
    engine::Ref<Character> _char;
    bool _active = false;
    engine::Ref<zdSprite> _img;

private:
    void Retire(engine::Object* overlay);

    float _nextInputTest = 0;  // the game time up to which taps are ignored
};
