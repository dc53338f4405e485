#pragma once
// BaseButton: the button of the menu library. It turns the UI system's pointer events over its
// element into visual hooks (OnPointerEntered, OnPointerExited, OnButtonDown, OnButtonUp) and
// three events: OnEntered and OnExited with its cell index, OnPressed with itself.
//
// Enter and exit count only while its input is enabled, the current action map is "UI" and the
// menus run in pointer mode; a press and its release count unless the map is "Empty". The
// release goes to the button that took the press wherever the pointer is then, so a press that
// slides off still presses. Hovering another button with the pointer held shows it pressed, but
// only the button that took the press raises OnPressed.
//
// Its Mouse0Down and Mouse0Up are its own pointer operations (the UI system's press and
// release), not the UI map's hooks: the map's Mouse0, which every enabled button hears wherever
// the tap lands, only tells it whether the pointer is held (see UIInput.h).
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEvents.h"
#include "game/InputSystemPlus/Base/UIInput.h"

namespace game {

class BaseButton : public UIInput,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    BaseButton() : UIInput(Mouse0Route::HeldFlagOnly) {}

    engine::RectTransform* rectTransform = nullptr;
    engine::Image* image = nullptr;

    static void Describe(engine::Fields<BaseButton>& f) {
        f("rectTransform", &BaseButton::rectTransform);
        f("image", &BaseButton::image);
    }

    bool IsEntered() const { return _isEntered; }
    bool IsMouseEntered() const { return _isMouseEntered; }

    engine::Event<glm::ivec2> OnEntered;
    engine::Event<glm::ivec2> OnExited;
    engine::Event<BaseButton*> OnPressed;

    /// rectTransform, or its own rectangle when the scene names none (menus lay buttons out and
    /// move cursors to them before the buttons have woken).
    engine::RectTransform* GetRectTransform() const;

    void SetupIndex(glm::ivec2 index) { _index = index; }
    glm::ivec2 GetIndex() const { return _index; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool EnableInput() override;
    void DisableInput() override;

    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    virtual void OnPointerEntered();
    virtual void OnPointerExited();
    /// Completes a press: OnButtonUp, then OnPressed. Menus in key mode call it for Accept.
    virtual void OnButtonPressed();
    virtual void OnButtonDown() {}
    virtual void OnButtonUp() {}
    void Mouse0Down() override;
    void Mouse0Up() override;

    void PointerEnterViaMouse();
    void PointerExitViaMouse();
    /// When pointer mode resumes, a button already under the pointer is entered again.
    void CheckIfMouseAlreadyEntered();
    void CheckToExitOnSwitchToKeyboard() {}

protected:
    static bool IsCurrentMap(const char* map);
    void RemoveServiceSubscriptions();

    bool _isEntered = false;
    bool _isMouseEntered = false;
    glm::ivec2 _index{-1, -1};
};

}  // namespace game
