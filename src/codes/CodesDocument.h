#pragma once
// Puts rendered codes into a text document.

#include "codes/CodesMarkup.h"

class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

// Replaces the document's content with the codes, in one edit: one paragraph per line, each with the
// paragraph format, each run of characters with the plain format plus its style. The bytes are decoded
// from Windows-1251.
void fillCodesDocument(QTextDocument& document, const RenderedCodes& codes, const QTextBlockFormat& paragraph,
                       const QTextCharFormat& plain);
