#pragma once
// DuckFact: the loading screen's fact panel. Each time it is shown it gives the next fact of a
// shuffled cycle: every fact once per cycle, a new order each cycle, and a cycle never opens with
// the fact just shown (that fact then sits the cycle out). The cycle carries on across loading
// screens for as long as the panel exists. One random source serves every fact panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace game {

class LocalizableTMPText;

class DuckFact : public engine::Behaviour {
public:
    LocalizableTMPText* text = nullptr;
    std::vector<std::string> factKeys;

    static engine::Random rng;

    static void Describe(engine::Fields<DuckFact>& f);

    void OnEnable() override;

    /// The index of the fact shown last, or -1.
    int LastShown() const { return _lastInt; }

private:
    void Reshuffle();

    std::vector<int> _factOrder;
    int _lastInt = -1;
};

}  // namespace game
