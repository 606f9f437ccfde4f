/*
 * Reads a data folder on a worker thread through std::async and reports back from the event loop.
 * A 5 ms timer polls the future; when it is ready, the reader calls onReading(false) and then
 * onRead. A request made during a read is remembered, the latest only. If it names a different
 * folder, it starts as soon as the read ends and the finished result is dropped.
 */
#include "mainwindow/FolderReader.h"

#include "catalogue/CatalogueLoad.h"

#include <chrono>
#include <filesystem>

FolderReader::FolderReader() {
    poll_.setInterval(5);
    // The timer is the connection's context, so the connection ends with the timer.
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { poll(); });
}

FolderReader::~FolderReader() {
    // Blocks until a running read has finished before the reader goes away.
    if (result_.valid())
        result_.wait();
}

void FolderReader::read(const QString& folder) {
    if (reading()) {
        // A later request replaces an earlier pending one.
        next_ = folder;
        return;
    }
    start(folder);
}

void FolderReader::start(const QString& folder) {
    folder_ = folder;
    next_.clear();
    // The folder is listed and read as at start-up, on the same loading threads.
    result_ = std::async(std::launch::async, [folder, path = std::filesystem::path(folder.toStdU16String())] {
        Result result;
        result.folder = folder;
        result.discs = listDiscs(path);
        result.catalogues = LoadCatalogues(result.discs);
        return result;
    });
    poll_.start();
    if (onReading)
        onReading(true);
}

void FolderReader::poll() {
    if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    poll_.stop();
    Result result = result_.get();
    if (onReading)
        onReading(false);
    // A pending request for the folder just read is dropped, because this result already answers
    // it.
    if (!next_.isEmpty() && next_ != folder_) {
        start(next_);
        return;
    }
    if (onRead)
        onRead(std::move(result));
}
