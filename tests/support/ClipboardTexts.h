#pragma once
// What the clipboard holds after a copy: its plain text, and its formatted text read back as plain text.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <QTextDocument>
#include <utility>

inline std::pair<QString, QString> clipboardTexts() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr)
        return {};
    QTextDocument formatted;
    formatted.setHtml(data->html());
    return {data->text(), formatted.toPlainText()};
}
