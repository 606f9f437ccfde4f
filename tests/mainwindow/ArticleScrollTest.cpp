// Where the article pane shows an article: at the first red occurrence of the phrase when the article
// is opened from search results with the phrase coloured, from its beginning otherwise.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <fstream>

namespace {

class ArticleScroll : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // An article of 300 numbered lines whose only "пароль" is on line 250, far below the first screen.
        QString article;
        for (int line = 1; line <= 300; ++line)
            article += QStringLiteral("Строка %1%2\r\n").arg(line).arg(line == 250 ? " пароль здесь" : "");
        std::ofstream(dir_.filePath(QStringLiteral("data/CD 3) Длинный.gdf")).toStdString(), std::ios::binary)
            << toCp(QStringLiteral("<1>Длинная статья\r\n<c>\r\n") + article + QStringLiteral("</c>\r\n"))
                   .toStdString();
        start();
        form->resize(800, 600);
        showExposed();
    }

    // The text of the pane's first visible line.
    QString topLine() const { return form->RichEdit1->cursorForPosition(QPoint(20, 2)).block().text(); }
};

TEST_F(ArticleScroll, aHitFarBelowTheFirstScreenIsShownNearTheTop) {
    search(QStringLiteral("ПАРОЛЬ"));
    select({"CD 3) Длинный", "Длинная статья"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->RichEdit1->isWhole(); }));
    QTest::qWait(50);
    EXPECT_EQ(topLine(), QStringLiteral("Строка 248")) << "two lines of context above the hit";
    const int hit = form->RichEdit1->document()->find(QStringLiteral("пароль")).selectionStart();
    QTextCursor at(form->RichEdit1->document());
    at.setPosition(hit);
    EXPECT_TRUE(form->RichEdit1->viewport()->rect().contains(form->RichEdit1->cursorRect(at)));
}

TEST_F(ArticleScroll, withoutColouringTheArticleShowsFromItsBeginning) {
    const auto showsFromTheBeginning = [this] {
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->RichEdit1->isWhole(); }));
        QTest::qWait(50);
        EXPECT_EQ(form->RichEdit1->verticalScrollBar()->value(), 0);
        EXPECT_EQ(topLine(), QStringLiteral("Строка 1"));
    };
    // Chosen on its disc.
    form->ComboBox1->setEditText(QStringLiteral("CD 3) Длинный"));
    form->ComboBox1Change();
    select({"Длинная статья"});
    showsFromTheBeginning();
    // Found by a search of the titles only: nothing is coloured.
    form->CheckBox1->setChecked(true);
    form->CheckBox1Click();
    search(QStringLiteral("Длинная"));
    select({"CD 3) Длинный", "Длинная статья"});
    showsFromTheBeginning();
    // Found by its title with the articles searched too: the phrase is not in the article.
    form->CheckBox1->setChecked(false);
    form->CheckBox1Click();
    search(QStringLiteral("Длинная"));
    select({"CD 3) Длинный", "Длинная статья"});
    showsFromTheBeginning();
}

} // namespace
