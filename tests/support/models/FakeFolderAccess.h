#pragma once

#include "FakeEngine.h"

#include "engine/EngineInterfaces.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The folder access check for model tests. Every call is recorded with its folder.
// While `holds` is false a call is answered at once from `accesses` (ok for a folder
// not listed); while it is true the call waits until the test releases it.
class FakeFolderAccess final : public FolderAccessProbing
{
public:
    using ProbeCall = FakeCall<QString, FolderAccess>;

    QHash<QString, FolderAccess> accesses;
    bool holds = false;
    // Every call so far, oldest first.
    QList<std::shared_ptr<ProbeCall>> calls;

    [[nodiscard]] QStringList probedFolders() const;

    QCoro::Task<FolderAccess> folderAccess(QString folder) override;
};
