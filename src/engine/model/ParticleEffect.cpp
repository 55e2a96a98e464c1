/*
 * Simulates particles and draws them as small copies of one model. While an effect runs, a late
 * frame moves the living particles, then throws the newly owed ones, then checks whether the
 * effect has ended, so a new particle first moves on the next frame. Submit merges the copies into
 * one mesh, which makes a single entry in the draw list. Starting, stopping and the check for the
 * end take in the effects below the object, while particles and timers belong to each effect
 * alone.
 */
#include "engine/model/ParticleEffect.h"

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/model/ModelRenderer.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr int MAX_PARTICLES = 512;
constexpr float GROUND_BOUNCE = 0.35f;
constexpr float SMALLEST_SIZE = 0.001f;

struct Chance {
    std::minstd_rand generator;
};

float Between(Vec2 range) {
    return Lerp(range.x, range.y,
                static_cast<float>(Service<Chance>().generator()) / static_cast<float>(std::minstd_rand::max()));
}

/// Evenly spread over a band of directions, given in degrees from straight up.
Vec3 DirectionWithin(Vec2 spread) {
    // Equal steps in height cut equal areas from a sphere, so drawing the cosine instead of the
    // angle keeps directions from crowding around the axis. A spread of {0, 60} gives heights from
    // 1 down to 0.5.
    const float rise = Between(glm::cos(glm::radians(spread)));
    const float heading = Between({0, 2 * PI});
    // Rounding may take `rise` just past 1, and the square root must not be given a negative
    // number.
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));
    return {out * std::cos(heading), rise, out * std::sin(heading)};
}

}  // namespace

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    type.Base<Drawable>()
        .Field("model", &ParticleEffect::_model)
        .Field("colors", &ParticleEffect::_colors)
        .Field("playsWhenEnabled", &ParticleEffect::_playsWhenEnabled)
        .Field("loops", &ParticleEffect::_loops)
        .Field("emits", &ParticleEffect::_emits)
        .Field("carriesParticles", &ParticleEffect::_carriesParticles)
        .Field("afterwards", &ParticleEffect::_afterwards)
        .Field("burst", &ParticleEffect::_burst)
        .Field("rate", &ParticleEffect::_rate)
        .Field("seconds", &ParticleEffect::_seconds)
        .Field("radius", &ParticleEffect::_radius)
        .Field("spread", &ParticleEffect::_spread)
        .Field("lifetime", &ParticleEffect::_lifetime)
        .Field("speed", &ParticleEffect::_speed)
        .Field("size", &ParticleEffect::_size)
        .Field("sizeOverLife", &ParticleEffect::_sizeOverLife)
        .Field("gravity", &ParticleEffect::_gravity)
        .Field("drag", &ParticleEffect::_drag)
        .Field("spin", &ParticleEffect::_spin)
        .Property("IsPlaying", &ParticleEffect::IsPlaying)
        .Property("ParticleCount", &ParticleEffect::ParticleCount)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Play() {
    GetObject().ForEachBelow<ParticleEffect>([](ParticleEffect& effect) { effect.Restart(); });
}

void ParticleEffect::Stop() {
    GetObject().ForEachBelow<ParticleEffect>([](ParticleEffect& effect) { effect._isPlaying = false; });
}

void ParticleEffect::Restart() {
    _isPlaying = _isBurstDue = _hasPlayed = true;
    _elapsed = _owed = 0;
}

void ParticleEffect::OnEnabled() {
    Drawable::OnEnabled();
    if (_playsWhenEnabled) Play();
}

void ParticleEffect::OnDisabled() {
    Drawable::OnDisabled();
    // With _hasPlayed cleared, an effect that was cut short does not go on to FinishIfDone when it
    // is enabled again without a Play.
    _isPlaying = _hasPlayed = false;
    _particles.clear();
}

void ParticleEffect::OnLateFrame() {
    // Without _hasPlayed, an effect that was never started would count as finished at once and
    // could deactivate or destroy its object.
    if (!_hasPlayed || Clock::FrameTime() == 0) return;
    Fly(Clock::FrameTime());
    if (_isPlaying) Emit(Clock::FrameTime());
    FinishIfDone();
}

void ParticleEffect::Fly(float seconds) {
    // The exponential makes drag independent of the frame rate: two steps of 0.01 seconds slow a
    // particle as much as one of 0.02.
    const float slowing = std::exp(-_drag * seconds);
    // Carried particles are kept in the object's space, where a height of 0 is the object and not
    // the ground.
    const bool lands = _gravity > 0 && !_carriesParticles;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - UP * _gravity * seconds;
        particle.position += particle.velocity * seconds;
        if (lands && particle.position.y < 0 && particle.velocity.y < 0) {
            particle.position.y = 0;
            // A fall at 4 units a second becomes a rise at 1.4, and the sideways speed shrinks by
            // the same factor.
            particle.velocity *= Vec3{1, -1, 1} * GROUND_BOUNCE;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::Emit(float seconds) {
    // At a rate of 30 and frames of 0.02 seconds, the first frame owes 0.6 and throws nothing; the
    // second owes 1.2, throws one and keeps 0.2. The exchange pays the burst once for each
    // Restart.
    _owed += _rate * seconds + (std::exchange(_isBurstDue, false) ? _burst : 0);
    const int count = TruncateToInt(_owed);
    _owed -= count;
    // The count has already been deducted, so particles held back by _emits or the limit are
    // dropped and do not pile up for later.
    for (int i = 0; _emits && i < count && ParticleCount() < MAX_PARTICLES; ++i) _particles.push_back(Launch());
    _elapsed += seconds;
    _isPlaying = _loops || _elapsed < _seconds;
}

ParticleEffect::Particle ParticleEffect::Launch() const {
    const Vec3 local = DirectionWithin(_spread);
    const Vec3 direction = _carriesParticles ? local : GetTransform().DirectionToWorld(local);
    const Vec3 origin = _carriesParticles ? Vec3{0} : GetTransform().Position();
    // The floor under the lifetime matters because Submit divides by it.
    return {.position = origin + direction * _radius,
            .velocity = direction * Between(_speed),
            .spinAxis = DirectionWithin({0, 180}),
            .color = _colors.empty() ? WHITE : _colors[Service<Chance>().generator() % _colors.size()],
            .size = Between(_size),
            .lifetime = std::max(Between(_lifetime), Clock::FIXED_STEP)};
}

void ParticleEffect::FinishIfDone() {
    bool isBusy = false;
    GetObject().ForEachBelow<ParticleEffect>([&isBusy](const ParticleEffect& effect) {
        isBusy = isBusy || effect._isPlaying || !effect._particles.empty();
    });
    if (isBusy) return;
    // Cleared before the object is touched, so that the ending happens once for each Play.
    _hasPlayed = false;
    if (_afterwards == Afterwards::Deactivate) GetObject().SetActive(false);
    if (_afterwards == Afterwards::Destroy) GetObject().Destroy();
}

Mat4 ParticleEffect::ToWorld() const {
    return _carriesParticles ? GetTransform().LocalToWorld() : Mat4{};
}

// Submit reads the model without a check of its own, so it must not be called for an effect that
// has no model.
std::optional<Bounds> ParticleEffect::WorldBounds() {
    if (!_model || _particles.empty()) return std::nullopt;
    std::optional<Bounds> all;
    // Particle models fit in a ball of width 1; the rest allows for growth.
    for (const Particle& particle : _particles)
        all = Joined(all, Bounds::Around(particle.position, Vec3{2 * particle.size}));
    return all->Transformed(ToWorld());
}

void ParticleEffect::Submit(DrawList& list, const Frustum&) {
    const Shape& one = _model->Joints().front().shape;
    _shape.Clear();
    for (const Particle& particle : _particles) {
        const float size = particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // A particle too small to see is left out of the mesh but still counts until its lifetime
        // is over.
        if (size < SMALLEST_SIZE) continue;
        // Counting the turn from the end of its life gives each particle its own starting angle.
        const float angle = glm::radians(_spin * (particle.age - particle.lifetime));
        const Mat4 place = glm::rotate(glm::translate(Mat4{}, particle.position), angle, particle.spinAxis);
        _shape.Append(one, glm::scale(place, Vec3{size}));
        // Append has just put this copy's colours at the end, so the tint touches no other
        // particle.
        for (Color32& color : std::span(_shape.colors).last(one.colors.size()))
            color = ToColor32(ToColor(color) * particle.color);
    }
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _shape.CopyTo(*_mesh);
    list.Add(*_mesh, 0, *ModelRenderer::BandedLight(), ToWorld());
}

}  // namespace engine
