// The lock keys' indicators (Caps Lock, Num Lock, Scroll Lock) as the X server's keyboard extension
// (XKB) reports them, read through the application's own xcb connection.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class TmxXkbIndicators : public QAbstractNativeEventFilter {
public:
    enum Indicator { CapsLock, NumLock, ScrollLock };
    static constexpr int IndicatorCount = 3;
    using States = std::array<std::optional<bool>, IndicatorCount>;

    // A reader on the application's X11 connection that calls `changed` (from the event loop) whenever
    // the server reports that an indicator changed; none where the platform is not xcb or the server
    // has no keyboard extension (offscreen, Wayland).
    static std::unique_ptr<TmxXkbIndicators> open(std::function<void()> changed);
    ~TmxXkbIndicators() override;
    TmxXkbIndicators(const TmxXkbIndicators&) = delete;
    TmxXkbIndicators& operator=(const TmxXkbIndicators&) = delete;

    // The indicators' states now (one round trip to the server); empty for one the keymap does not name.
    States read() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    TmxXkbIndicators() = default;

    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::function<void()> m_changed;
};
