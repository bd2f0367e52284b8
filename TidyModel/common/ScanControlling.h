#pragma once

// Stopping and restarting the scans, for a model that changes files on disk outside
// the Review model's own tidies (an undo).
class ScanControlling
{
public:
    virtual ~ScanControlling() = default;

    // Stops the running or waiting scan; an outcome still to come arrives stale.
    virtual void cancelScan() = 0;
    // Scans again at once.
    virtual void rescan() = 0;
};
