#pragma once

#include "AppServices.h"

// The desktop has no separate taskbar mode for tray applications: a window's own
// taskbar entry comes and goes with it. The policy is logged; activating raises the
// application's visible windows.
class LiveActivationPolicy final : public ActivationPolicyControlling
{
public:
    void setRegular(bool regular) override;
    // A Wayland compositor may refuse to focus a window it did not ask for; that is fine.
    void activate() override;

private:
    bool m_regular = false;
};
