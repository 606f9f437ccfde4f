#pragma once
// A main window started on a copy of a fixture data folder and settings file in a temporary folder.

#include "QtPrinters.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

class WindowFixture : public ::testing::Test {
protected:
    // Copies tests/fixtures/mainwindow (data/ and rodadiva.ini) and starts the window on it.
    void SetUp() override;
    void TearDown() override;
    void start();
    // Shows the window at 800 × 600 and waits until it is exposed and active, as keys sent through it
    // need.
    void showActive();
    // Shows the window at its size and waits until it is exposed, as the mouse sent through it needs.
    void showExposed() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // The window that keys and the mouse go through.
    QWindow* window() const { return form->windowHandle(); }

    QString settingsPath() const;
    QString appPath() const;
    // The settings file as text (decoded from Windows-1251).
    QString settingsText() const;
    void writeSettings(const QByteArray& cp1251Text) const;
    void removeCodesDatabase() const;

    // The captions of the tree's top-level nodes, or of a node's children.
    QStringList captions(const QModelIndex& parent = {}) const;
    QModelIndex findNode(const QStringList& path) const;
    void select(const QStringList& path);
    // A search for the phrase, as the search button starts it.
    void search(const QString& phrase);
    // The red runs of the article pane, each followed by "|".
    QString redText() const;

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form;
};

QString fromCp(const std::string& bytes);
QByteArray toCp(const QString& text);
