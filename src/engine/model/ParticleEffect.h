// Throws out small copies of a model, which fly, tumble and shrink away on game time: dust, splinters, sparks.
// They leave in a cone about the object's up axis. Their chance is their own, and no part of the game's.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/model/Model.h"
#include "engine/render/Drawable.h"

namespace engine {

/// What becomes of an effect's object once it has stopped and the last of its particles has gone.
enum class Afterwards { Stay, Deactivate, Destroy };

inline EnumNames NamesOf(Afterwards) {
    return {"Stay", "Deactivate", "Destroy"};
}

class ParticleEffect final : public Drawable {
public:
    static void Describe(TypeBuilder<ParticleEffect>& type);

    /// Starts it, and the effects below it, from the beginning. Particles that are in the air fly on.
    void Play();
    /// It and the effects below it throw no more.
    void Stop();

    void SetLoops(bool on) { _loops = on; }
    /// While off it plays without throwing anything.
    void SetEmits(bool on) { _emits = on; }

    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    std::optional<Bounds> WorldBounds() override;
    void Submit(DrawList& list, const Frustum& frustum) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size;
        float lifetime;
        float age = 0;
    };

    void Restart();
    void Fly(float seconds);
    void Emit(float seconds);
    Particle Launch() const;
    void FinishIfDone();
    Mat4 ToWorld() const;

    std::shared_ptr<Model> _model;
    /// Each particle is tinted with one of these.
    std::vector<Color> _colors;
    bool _playsWhenEnabled = false;
    bool _loops = false;
    bool _emits = true;
    /// Its particles move with the object instead of staying behind in the world.
    bool _carriesParticles = false;
    Afterwards _afterwards = Afterwards::Stay;

    int _burst = 0;        // particles at the start
    float _rate = 0;       // particles a second
    float _seconds = 0;    // for which they are thrown
    float _radius = 0;     // from the object, at which they appear
    Vec2 _spread{0, 180};  // least and most degrees from the up axis
    // Each of these is drawn from between a least and a most.
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{1};

    Curve _sizeOverLife{{{0, 0.4f, 4, 4}, {0.2f, 1}, {1, 0, -2.5f, -2.5f}}};
    float _gravity = 0;  // units a second squared; what falls lands on the ground
    float _drag = 0;     // per second
    float _spin = 0;     // degrees a second

    bool _isPlaying = false;
    bool _isBurstDue = false;
    bool _hasPlayed = false;
    float _elapsed = 0;
    float _owed = 0;  // the fraction of a particle left over from earlier frames
    std::vector<Particle> _particles;
    Shape _shape;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
