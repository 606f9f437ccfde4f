/*
 * Builds the window and the input helpers that the frame tests share. FrameWindow places a line
 * edit above the frame so that Tab can move focus into the frame. FrameTest shows and activates
 * that window before each test. Every key and click goes through the window's handle, so focus
 * handling and event filters see it as real input. paneRuns folds a text document into runs of one
 * character style, so the pane's formatting can be compared.
 */
#include "FrameHarness.h"

#include "textfiles/CodePage.h"

#include <QBoxLayout>
#include <QFile>
#include <QFont>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

std::filesystem::path sampleDatabase() {
    // RODADIVA_FIXTURES is a compile-time definition that names the fixture folder.
    return std::filesystem::path(RODADIVA_FIXTURES) / "codes" / "vozez.dat";
}

void useProgramFonts() {
    // Without these substitutions the frame's design fonts would resolve to whatever the test
    // machine offers. The font and picture tests could then not expect fixed families.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

std::string cp1251Bytes(const QString& text) {
    return cp1251::encode(text.toStdU16String());
}

FrameWindow::FrameWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    before = new QLineEdit(this);
    before->setObjectName(QStringLiteral("before"));
    frame = new TFrame_VOZez(this);
    frame->setObjectName(QStringLiteral("Frame_VOZez1"));
    // A fixed size gives the geometry and pixel checks in the layout tests fixed coordinates.
    frame->setFixedSize(792, 491);
    layout->addWidget(before);
    layout->addWidget(frame);
    // This window becomes the frame's main window. The layout tests watch this window move when
    // the frame's edges are dragged.
    frame->SetMainWindow(this);
}

void FrameTest::SetUp() {
    // The frame pointer is copied into the fixture so that tests can write frame-> instead of
    // window.frame->.
    frame = window.frame;
    // loadBytes writes into this temporary folder, so a folder that failed to be created stops the
    // test early.
    ASSERT_TRUE(folder.isValid());
    window.show();
    window.activateWindow();
    // Keys are sent to the window handle, so the window has to be active before any test types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void FrameTest::loadSample() {
    ASSERT_TRUE(frame->LoadDatabase(sampleDatabase()));
}

void FrameTest::loadBytes(const std::string& bytes) {
    // Every call writes the same file name and overwrites the bytes of the previous call.
    const QString path = folder.filePath(QStringLiteral("vozez.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    ASSERT_TRUE(frame->LoadDatabase(path.toStdString()));
}

void FrameTest::type(const QString& text) {
    for (const QChar ch : text) {
        // Qt key codes for Latin letters equal their upper-case code points, so 'a' becomes Key_A
        // with the text "a". For other letters the key is simply the upper-case code point, and
        // the event's text carries the character as typed.
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, window.windowHandle(), key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window.windowHandle(), key, QString(ch), Qt::NoModifier);
    }
}

void FrameTest::pressKey(Qt::Key key, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, window.windowHandle(), key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, window.windowHandle(), key, text, Qt::NoModifier);
}

void FrameTest::click(QWidget* target, QPoint position, Qt::MouseButton button) {
    // QTest sends the click to the window handle, so the target-local point is mapped into window
    // coordinates first.
    QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, target->mapTo(&window, position));
}

void FrameTest::clickListLine(int row, Qt::MouseButton button) {
    QListWidget* list = frame->ListBox1;
    // visualItemRect is given in viewport coordinates, so the click goes to the viewport and not
    // to the list widget itself.
    const QRect line = list->visualItemRect(list->item(row));
    click(list->viewport(), line.center(), button);
}

QString FrameTest::selectedName() const {
    const QListWidgetItem* item = frame->ListBox1->currentItem();
    // Returns an empty string when no row is current.
    return item ? item->text() : QString();
}

QString FrameTest::paneText() const {
    return frame->RichEdit1->toPlainText();
}

std::vector<PaneRun> paneRuns(const QTextDocument& document) {
    std::vector<PaneRun> runs;
    const auto append = [&runs](const QString& text, const QString& style) {
        if (runs.empty() || runs.back().style != style)
            runs.push_back({QString(), style});
        runs.back().text += text;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // One "\n" carrying the previous run's style separates blocks, so a line break never
        // splits a run. For example, two bold blocks "a" and "b" give one run "a\nb" with style B.
        if (block != document.begin())
            append(QStringLiteral("\n"), runs.empty() ? QString() : runs.back().style);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            QString style;
            // Any weight at or above bold counts as B. The letters are added in B, I, U order so
            // that style strings compare consistently.
            if (format.fontWeight() >= QFont::Bold)
                style += u'B';
            if (format.fontItalic())
                style += u'I';
            if (format.fontUnderline())
                style += u'U';
            append(fragment.fragment().text(), style);
        }
    }
    return runs;
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const PaneRun& run, std::ostream* out) {
    *out << '"' << run.text.toStdString() << "\" "
         << (run.style.isEmpty() ? "plain" : run.style.toStdString());
}
