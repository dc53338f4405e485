#pragma once
// PointerRecorder: a component that journals the pointer events its object receives, as
// "<object>:<event>" (enter, exit, down, up, click), in the order they come.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/PointerEvents.h"

namespace uitest {

class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    static std::vector<std::string>& Events();
    static void Describe(engine::Fields<PointerRecorder>&) {}
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) { Events().push_back(name() + ":" + what); }
};

}  // namespace uitest
