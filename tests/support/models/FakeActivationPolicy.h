#pragma once

#include "AppServices.h"

#include <QList>

// Records the policy changes and activations.
class FakeActivationPolicy final : public ActivationPolicyControlling
{
public:
    void setRegular(bool isRegular) override;
    void activate() override;

    // The policy in force: starts as a tray application.
    bool regular = false;
    QList<bool> setRegularCalls;
    int activations = 0;
};
