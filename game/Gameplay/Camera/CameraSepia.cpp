/*
 * Fades a volume's colour adjustments to a sepia look and back. SepiaOn saves the present
 * adjustments and fades from them to the sepia targets; SepiaOff fades from the targets to that
 * saved copy, so it relies on an earlier SepiaOn. Both build their fade with FadeAll and keep it
 * in `_sepiaSequence`, through which the next call ends it.
 */
#include "game/Gameplay/Camera/CameraSepia.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CameraSepia)

engine::Ref<CameraSepia> CameraSepia::Instance;

void CameraSepia::Describe(engine::Fields<CameraSepia>& f) {
    f("volume", &CameraSepia::volume);
    f("SepiaPostExposure", &CameraSepia::SepiaPostExposure);
    f("SepiaContrast", &CameraSepia::SepiaContrast);
    f("SepiaHueShift", &CameraSepia::SepiaHueShift);
    f("SepiaSaturation", &CameraSepia::SepiaSaturation);
    f("length", &CameraSepia::length);
}

void CameraSepia::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    if (!volume) volume = GetComponent<engine::PostProcessVolume>();
}

void CameraSepia::Start() {
    // Points into the volume itself, so the fades write straight to it. While it is null, SepiaOn
    // and SepiaOff do nothing.
    if (volume) colorAdjustments = &volume->colorAdjustments;
}

engine::ColorAdjustments CameraSepia::SepiaTargets() const {
    engine::ColorAdjustments sepia;
    sepia.postExposure.value = SepiaPostExposure;
    sepia.contrast.value = SepiaContrast;
    sepia.colorFilter.value = _sepiaColorFilter;
    sepia.hueShift.value = SepiaHueShift;
    sepia.saturation.value = SepiaSaturation;
    return sepia;
}

void CameraSepia::SepiaOn() {
    if (!colorAdjustments) return;
    // The running fade is finished before the save, so that half-faded values are not stored as
    // the normal look.
    _sepiaSequence.Complete();
    SaveStates();
    // A parameter's value counts only while its override is on, so all five are switched on before
    // the fade begins.
    colorAdjustments->postExposure.overrideState = true;
    colorAdjustments->contrast.overrideState = true;
    colorAdjustments->colorFilter.overrideState = true;
    colorAdjustments->hueShift.overrideState = true;
    colorAdjustments->saturation.overrideState = true;
    _sepiaSequence = FadeAll(_saved, SepiaTargets(), length * 0.5f, length * 0.5f);
}

void CameraSepia::SepiaOff() {
    if (!colorAdjustments) return;
    _sepiaSequence.Kill();
    // This fade starts from the full sepia targets, not from the current values. With a length of
    // 1 it takes 1 s and the colour filter 0.2 s, while SepiaOn takes 0.5 s for everything.
    _sepiaSequence = FadeAll(SepiaTargets(), _saved, length, length / 5.0f);
    // The override flags go back only at the end, since switching them off earlier would cut the
    // fade short.
    _sepiaSequence.OnComplete([this] { RestoreOverrides(); });
}

void CameraSepia::SaveStates() { _saved = *colorAdjustments; }

void CameraSepia::RestoreOverrides() {
    colorAdjustments->postExposure.overrideState = _saved.postExposure.overrideState;
    colorAdjustments->contrast.overrideState = _saved.contrast.overrideState;
    colorAdjustments->colorFilter.overrideState = _saved.colorFilter.overrideState;
    colorAdjustments->hueShift.overrideState = _saved.hueShift.overrideState;
    colorAdjustments->saturation.overrideState = _saved.saturation.overrideState;
}

engine::Sequence CameraSepia::FadeAll(const engine::ColorAdjustments& from, const engine::ColorAdjustments& to,
                                      float duration, float filterDuration) {
    // The tween callbacks run after this function has returned, so they hold copies of the
    // pointer, the member pointer and both colour sets. `fade` itself may capture by reference
    // because it is called only here.
    engine::ColorAdjustments* adjustments = colorAdjustments;
    const auto fade = [&](engine::VolumeParameter<float> engine::ColorAdjustments::*parameter) {
        return engine::Tweens::Value((from.*parameter).value, (to.*parameter).value, duration,
                                     [adjustments, parameter](float v) { (adjustments->*parameter).value = v; });
    };
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Join(fade(&engine::ColorAdjustments::postExposure));
    sequence.Join(fade(&engine::ColorAdjustments::contrast));
    // The colour is blended by a 0 to 1 factor, which also lets it run for its own duration beside
    // the four number fades.
    sequence.Join(engine::Tweens::Value(0.0f, 1.0f, filterDuration, [adjustments, from, to](float t) {
        adjustments->colorFilter.value = engine::Color::Lerp(from.colorFilter.value, to.colorFilter.value, t);
    }));
    sequence.Join(fade(&engine::ColorAdjustments::hueShift));
    sequence.Join(fade(&engine::ColorAdjustments::saturation));
    // The link ties the sequence to this object, as its callbacks write through a raw pointer.
    sequence.SetUnscaled().SetLink(gameObject());
    return sequence;
}

}  // namespace game
