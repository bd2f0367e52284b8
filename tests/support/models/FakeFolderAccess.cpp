/*
 * Records each probe before deciding whether to answer it, so held calls are listed too.
 */
#include "FakeFolderAccess.h"

QStringList FakeFolderAccess::probedFolders() const
{
    // A folder probed twice appears twice, in call order.
    QStringList folders;
    for (const auto &call : calls)
        folders.append(call->arguments());
    return folders;
}

QCoro::Task<FolderAccess> FakeFolderAccess::folderAccess(QString folder)
{
    auto call = std::make_shared<ProbeCall>(folder);
    calls.append(call);
    if (!holds)
        call->release(accesses.value(folder, FolderAccess::ok()));
    return ProbeCall::answer(call);
}
