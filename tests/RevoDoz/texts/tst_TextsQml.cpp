/*
 * Runs the Qt Quick tests of the texts with a setup object that prepares the process. The setup
 * picks software rendering and installs the English texts once the application exists, then gives
 * an engine its import path and a shared object. QML calls that object's invokable methods to get
 * C++ values, built by their own factories or field by field, and passes them back to the texts.
 */
#include "TextsTestSetup.h"

#include "DataHealth.h"
#include "MoveGroup.h"
#include "ReviewDisplay.h"
#include "ReviewRows.h"
#include "MoveFeedback.h"
#include "suggest/RuleSuggestion.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

// Model values as the models hand them to QML, for the tests to pass back to the texts.
class ModelValues : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE ReviewHeadline filesInFolder(int count, const QString &folder) const
    {
        return ReviewHeadline::filesInFolder(count, folder);
    }
    Q_INVOKABLE ReviewSubhead goingInto(int folders, bool toTrash) const
    {
        return ReviewSubhead::goingInto(folders, toTrash);
    }
    Q_INVOKABLE MoveToast toast(int moved, int failed) const { return {.moved = moved, .failed = failed}; }
    Q_INVOKABLE MoveConfirmation trashGroup(const QString &name, int count) const
    {
        // Builds a list of count default-constructed moves, so a count of 3 gives three moves
        // without paths; count must not be negative.
        return MoveConfirmation::trashGroup(u"trash"_s, name, QList<PlannedMove>(count));
    }
    Q_INVOKABLE FailureSummary failedOne(const QString &fileName) const
    {
        return {.count = 1, .reason = FailureReason::of(FailureReason::Kind::sourceGone), .fileName = fileName};
    }
    Q_INVOKABLE FailureReason busy() const { return FailureReason::of(FailureReason::Kind::fileBusy); }
    Q_INVOKABLE GroupDestination trashAfter(int days) const { return GroupDestination::trash(days); }
    Q_INVOKABLE AutoTidyPause migrationIncomplete() const { return AutoTidyPause::migrationIncomplete(); }
    Q_INVOKABLE RuleSuggestion suggestion(const QString &extension, const QString &word, int count) const
    {
        RuleSuggestion s;
        s.kind = RuleSuggestion::Kind::nameCluster;
        s.fileExtension = extension;
        s.word = word;
        s.fileCount = count;
        return s;
    }
    Q_INVOKABLE GroupHeader header(const QString &name, const QString &tag, int count) const
    {
        GroupHeader h;
        h.name = name;
        h.sourceTag = tag;
        h.fileCount = count;
        // The header's name doubles as the last folder: "Trips" gives the path Pictures, Trips.
        h.destination = GroupDestination::folder({u"Pictures"_s, name}, true);
        return h;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Qt Quick takes the graphics API only before the first window sets up its scene graph, so
        // this cannot wait for the engine.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        setUpEnglishTexts();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(u"qrc:/qt/qml"_s);
        // Registers a pointer and leaves ownership here, so m_values has to outlive the engine.
        qmlRegisterSingletonInstance("TextsTest", 1, 0, "ModelValues", &m_values);
    }

private:
    ModelValues m_values;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_TextsQml, Setup)
#include "tst_TextsQml.moc"
