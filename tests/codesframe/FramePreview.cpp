// Shows the codes frame, 792 x 491, in a window of its own, loaded from a codes database, and saves a
// picture of it: codes_frame_preview <vozez.dat> <picture.png> [slide]
// With "slide" the picture is taken after the view switch's slide has collapsed the top strips.
#include "codesframe/CodesFrame.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: codes_frame_preview <vozez.dat> <picture.png> [slide]\n");
        return 2;
    }
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    TFrame_VOZez frame;
    frame.setObjectName(QStringLiteral("Frame_VOZez1"));
    frame.resize(792, 491);
    frame.SetMainWindow(&frame);
    if (!frame.LoadDatabase(argv[1])) {
        std::fprintf(stderr, "no codes database at %s\n", argv[1]);
        return 1;
    }
    const bool slide = argc > 3 && QByteArray(argv[3]) == "slide";
    if (slide)
        frame.ShowAnimated();
    else
        frame.show();
    if (frame.ListBox1->count() > 1)
        frame.ListBox1->setCurrentRow(1);

    const QString picture = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(500, &app, [&] {
        const bool saved = frame.grab().save(picture);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
