#pragma once
// A data folder being read in the background for the main window.

#include "catalogue/Catalogue.h"
#include "mainwindow/MainWindow.h"

#include <QString>
#include <QTimer>
#include <future>
#include <vector>

struct TForm1::FolderLoad {
    struct Result {
        std::vector<DiscSource> discs;
        Catalogues catalogues;
    };
    QString folder;
    std::future<Result> result;
    QTimer poll;  // looks for the result from the event loop
    QString next; // a folder asked for while this one was read: read next
};
