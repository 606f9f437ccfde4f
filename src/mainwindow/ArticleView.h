#pragma once
// The article pane's styles (bold, italic and red runs) and how a rendered article goes into it.

#include "catalogue/ArticleMarkup.h"

class TextPane;

// Gives the pane the article's character formats; done once, when the pane is made.
void setUpArticlePane(TextPane& pane);

// Shows the article from its beginning; with `showFirstRed`, scrolled so that the first red character
// is in view near the top (from the beginning when there is none).
void showArticle(TextPane& pane, RenderedArticle article, bool showFirstRed = false);
