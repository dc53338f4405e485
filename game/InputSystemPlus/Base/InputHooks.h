#pragma once
// The six hooks of one button action and the two handlers the action's callbacks reach.
//
// CASEBOOK_INPUT_ACTION_HOOKS(Start, _startDown) declares, in this order, the virtual hooks
// EarlyStartDown, StartDown, LateStartDown, EarlyStartUp, StartUp, LateStartUp (empty here) and
// the handlers StartCheckDown and StartCheckUp. A press runs Early, sets the flag, then the
// normal and Late hooks; a release does the same with the flag cleared. So an Early hook sees
// the flag as it was and the others see it as it is now.
#include "engine/input/InputAction.h"

#define CASEBOOK_INPUT_ACTION_HOOKS(Action, flag)                                  \
public:                                                                            \
    virtual void Early##Action##Down() {}                                          \
    virtual void Action##Down() {}                                                 \
    virtual void Late##Action##Down() {}                                           \
    virtual void Early##Action##Up() {}                                            \
    virtual void Action##Up() {}                                                   \
    virtual void Late##Action##Up() {}                                             \
    void Action##CheckDown(const engine::InputActionCallbackContext&) {            \
        Early##Action##Down();                                                     \
        flag = true;                                                               \
        Action##Down();                                                            \
        Late##Action##Down();                                                      \
    }                                                                              \
    void Action##CheckUp(const engine::InputActionCallbackContext&) {              \
        Early##Action##Up();                                                       \
        flag = false;                                                              \
        Action##Up();                                                              \
        Late##Action##Up();                                                        \
    }
