#pragma once

// The set-up every Qt Quick Test of a screen shares: software scene graph (unless Qt is
// asked for a hardware one, for screenshots), one typeface,
// one locale, the program's QML modules linked in and the engine prepared as the program
// prepares its own. A screen folder's fixture derives from it, builds its models on the
// fakes in qmlEngineAvailable and hands them to QML (for example as a singleton).

#include "EngineSetup.h"
#include "TestEnvironment.h"
#include "Theme.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

class ScreenTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Qt's own choice of a hardware backend (QSG_RHI_BACKEND=opengl) lets the screenshot
        // run draw as the program does; the tests themselves always draw in software.
        if (!qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QGuiApplication::setFont(Theme::fontFor(Theme::TextStyle::Body));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        EngineSetup::prepare(*engine);
        EngineSetup::followTheme(*engine);
        prepareModels(*engine);
    }

protected:
    // Builds the folder's models and hands them to QML.
    virtual void prepareModels(QQmlEngine &engine) = 0;

private:
    // Made before any model: nothing reaches the real home folder.
    TestEnvironment m_environment;
};
