// The text zoom of the article pane and the codes pane: one level for both, stepped by Ctrl+wheel over a
// pane and by the zoom keys while a pane has the focus or the pointer (widgets/TextZoom.h).
#include "codesframe/CodesFrame.h"
#include "mainwindow/MainWindow.h"
#include "widgets/TextZoom.h"

void TForm1::setUpTextZoom() {
    textZoom_ = new TextZoom(this);
    textZoom_->addPane(RichEdit1);
    textZoom_->addPane(Frame_VOZez1->RichEdit1);
    textZoom_->addKeys(this);
}
