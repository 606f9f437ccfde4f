/*
 * The accessible side of TImage, made by the factory that TImage's constructor installs. Role,
 * actions and doAction read the picture's OnPress and enabled state each time they are asked, so a
 * callback set later changes what a screen reader sees.
 */
#include "widgets/PictureButtonAccessible.h"

#include "widgets/PictureButton.h"

#include <QAccessibleWidget>

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QAccessible::Role role() const override {
        return image()->isButton() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Never reported as focusable, matching the NoFocus policy TImage sets.
        state.focusable = false;
        return state;
    }

    QStringList actionNames() const override {
        // A picture without OnPress, or a disabled one, offers no action, and doAction refuses it
        // too.
        if (!image()->isButton() || !image()->isEnabled())
            return {};
        return {pressAction()};
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && image()->isButton() && image()->isEnabled())
            image()->press();
    }

private:
    TImage* image() const { return static_cast<TImage*>(object()); }
};

} // namespace

QAccessibleInterface* picturebutton_accessible::create(const QString& className, QObject* object) {
    // Any other class name, or an object that is no widget, gets nullptr, so this factory makes no
    // interface for it.
    if (className == QLatin1String("TImage") && object != nullptr && object->isWidgetType())
        return new PictureButtonAccessible(static_cast<TImage*>(object));
    return nullptr;
}
