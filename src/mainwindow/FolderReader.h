#pragma once
// Reading another data folder in the background, as the start-up reads one (its discs newest first, on
// the loading threads), while the window goes on answering. A folder asked for while another is read is
// read once that one is done; of several asked for meanwhile, the last one is read.

#include "catalogue/Catalogue.h"

#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <vector>

class FolderReader {
public:
    struct Result {
        QString folder;
        std::vector<DiscSource> discs; // in disc-list order
        Catalogues catalogues;
    };

    // Called from the event loop with what was read.
    std::function<void(Result result)> onRead;
    // Called when reading begins (true) and when it has ended (false).
    std::function<void(bool reading)> onReading;

    FolderReader();
    // Waits for a read under way and drops its result.
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    void read(const QString& folder);
    bool reading() const { return result_.valid(); }

private:
    void start(const QString& folder);
    void poll();

    QString folder_;
    QString next_; // asked for while folder_ is read
    std::future<Result> result_;
    QTimer poll_; // looks for the result from the event loop
};
