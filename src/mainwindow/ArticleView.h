#pragma once
// Fills the article pane with a rendered article in one go: bold, italic and red runs, and the
// paragraph indents (first line 14 pt, following lines 12 pt to the left of it).

#include "catalogue/ArticleMarkup.h"

class QTextEdit;

void showArticle(QTextEdit& pane, const RenderedArticle& article);
