// Every screen and window of the module loads, with the program's modules linked in.

#include "ScreenTestSetup.h"

class SmokeFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override {}
};

QUICK_TEST_MAIN_WITH_SETUP(ScreensSmoke, SmokeFixture)

#include "SmokeFixture.moc"
