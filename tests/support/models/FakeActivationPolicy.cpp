/*
 * Records each call for tests to inspect, without touching any window.
 */
#include "FakeActivationPolicy.h"

void FakeActivationPolicy::setRegular(bool isRegular)
{
    setRegularCalls.append(isRegular);
    regular = isRegular;
}

void FakeActivationPolicy::activate()
{
    ++activations;
}
