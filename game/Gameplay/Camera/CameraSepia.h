#pragma once
// CameraSepia: turns the picture sepia while the cutscene dialogue box is open. SepiaOn saves
// the five colour adjustments (override flag and value) and fades to the sepia targets over
// half of `length`; SepiaOff fades back over `length` (the colour filter over a fifth of it) and
// then gives back the saved override flags. Both run on unscaled time. The first one alive is
// the Instance; a later copy destroys itself.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/Sequence.h"

namespace game {

class CameraSepia : public engine::Behaviour {
public:
    static engine::Ref<CameraSepia> Instance;

    engine::PostProcessVolume* volume = nullptr;
    float SepiaPostExposure = 0.0f;
    float SepiaContrast = -15.0f;
    float SepiaHueShift = 0.0f;
    float SepiaSaturation = -68.8f;
    float length = 0.75f;

    static void Describe(engine::Fields<CameraSepia>& f);

    void Awake() override;
    void Start() override;

    void SepiaOn();
    void SepiaOff();

private:
    void SaveStates();
    void RestoreOverrides();
    engine::Sequence FadeAll(const engine::ColorAdjustments& from, const engine::ColorAdjustments& to, float duration,
                             float filterDuration);
    engine::ColorAdjustments SepiaTargets() const;

    engine::ColorAdjustments* colorAdjustments = nullptr;
    engine::ColorAdjustments _saved;
    engine::Color _sepiaColorFilter{0.9734455f, 0.9559735f, 0.4019779f, 1.0f};
    engine::Sequence _sepiaSequence;
};

}  // namespace game
