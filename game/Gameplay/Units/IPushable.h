#pragma once
// IPushable: a prop that hears the detective push it, with the squared speed of the push.
namespace game {

class IPushable {
public:
    virtual ~IPushable() = default;
    virtual void OnPush(float sqrdVelocity) = 0;
};

}  // namespace game
