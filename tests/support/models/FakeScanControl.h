#pragma once

#include "ScanControlling.h"

#include <QString>
#include <QStringList>

// Records every call as "cancel" or "rescan", into its own log or into a log the
// test shares with other fakes so that the order across them shows.
class FakeScanControl : public ScanControlling
{
public:
    explicit FakeScanControl(QStringList *log = nullptr) : m_log(log ? log : &m_ownLog) {}

    void cancelScan() override { m_log->append(QStringLiteral("cancel")); }
    void rescan() override { m_log->append(QStringLiteral("rescan")); }

    [[nodiscard]] const QStringList &log() const { return *m_log; }

private:
    QStringList m_ownLog;
    QStringList *m_log;
};
