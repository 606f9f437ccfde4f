/*
 * Reads the Caps Lock, Num Lock and Scroll Lock indicators from the X server's keyboard extension
 * over the application's own xcb connection. open checks for X11 and the extension, looks up the
 * indicator names as atoms, selects indicator-state events and installs a native event filter. The
 * filter only queues the changed callback; read asks for the current states. Builds without XKB or
 * xcb get stubs: open returns nullptr and read returns empty states.
 */
#include "statusbar/mxXkbIndicators.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QtGui/qguiapplication_platform.h>

#if defined(RODADIVA_HAVE_XKB) && QT_CONFIG(xcb)
// Set only when both the build and Qt have xcb keyboard support; the real implementation below
// depends on it.
#define RODADIVA_READS_XKB 1
#include <xcb/xcb.h>
// The keyboard extension's header names a structure member "explicit", a keyword in C++.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
// The rename lasts only for this one include.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

#ifdef RODADIVA_READS_XKB

namespace {

// The indicator names of the usual keymaps, in the order of TmxXkbIndicators::Indicator.
constexpr std::array<const char*, TmxXkbIndicators::IndicatorCount> IndicatorNames{"Caps Lock", "Num Lock",
                                                                                   "Scroll Lock"};

xcb_connection_t* applicationConnection() {
    // Null when there is no GUI application or it does not run on X11, which makes open fail.
    auto* application = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return application ? application->connection() : nullptr;
}

// Asks for indicator state notifications (or stops asking), leaving every other XKB event the
// application has chosen as it is.
void selectIndicatorEvents(xcb_connection_t* connection, bool select) {
    const auto indicatorState = static_cast<uint16_t>(XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY);
    // The bit goes in affectWhich and then in either clear or selectAll, so only that event is
    // switched. An affectMap of 0 leaves map-change events alone.
    xcb_xkb_select_events(connection, XCB_XKB_ID_USE_CORE_KBD, indicatorState, select ? 0 : indicatorState,
                          select ? indicatorState : 0, 0, 0, nullptr);
    xcb_flush(connection);
}

} // namespace

struct TmxXkbIndicators::Connection {
    xcb_connection_t* connection = nullptr;
    uint8_t firstEvent = 0;
    std::array<xcb_atom_t, IndicatorCount> names{};
};

std::unique_ptr<TmxXkbIndicators> TmxXkbIndicators::open(std::function<void()> changed) {
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present)
        return nullptr;
    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    // The reply is freed whether or not the extension is supported.
    const bool supported = use && use->supported;
    free(use);
    if (!supported)
        return nullptr;

    std::unique_ptr<TmxXkbIndicators> indicators(new TmxXkbIndicators);
    indicators->m_connection = std::make_unique<Connection>();
    Connection& c = *indicators->m_connection;
    c.connection = connection;
    c.firstEvent = extension->first_event;
    std::array<xcb_intern_atom_cookie_t, IndicatorCount> cookies{};
    // All name requests go out before any reply is awaited. With only_if_exists set, a name the
    // server lacks gives XCB_ATOM_NONE, as does a failed reply.
    for (size_t i = 0; i < IndicatorNames.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<uint16_t>(qstrlen(IndicatorNames[i])),
                                     IndicatorNames[i]);
    for (size_t i = 0; i < IndicatorNames.size(); ++i) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        c.names[i] = atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(atom);
    }
    indicators->m_changed = std::move(changed);
    selectIndicatorEvents(connection, true);
    // The filter goes in last, once m_changed and the event selection are in place.
    QCoreApplication::instance()->installNativeEventFilter(indicators.get());
    return indicators;
}

TmxXkbIndicators::~TmxXkbIndicators() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    // Deselects only while the application still uses the connection the selection was made on.
    if (m_connection && applicationConnection() == m_connection->connection)
        selectIndicatorEvents(m_connection->connection, false);
}

TmxXkbIndicators::States TmxXkbIndicators::read() const {
    const Connection& c = *m_connection;
    std::array<std::optional<xcb_xkb_get_named_indicator_cookie_t>, IndicatorCount> cookies{};
    // Names without an atom are not asked for; the rest are requested together before any reply is
    // read.
    for (size_t i = 0; i < c.names.size(); ++i)
        if (c.names[i] != XCB_ATOM_NONE)
            cookies[i] = xcb_xkb_get_named_indicator(c.connection, XCB_XKB_ID_USE_CORE_KBD,
                                                     XCB_XKB_LED_CLASS_DFLT_XI_CLASS, XCB_XKB_ID_DFLT_XI_ID,
                                                     c.names[i]);
    States states;
    for (size_t i = 0; i < cookies.size(); ++i) {
        if (!cookies[i])
            continue;
        xcb_xkb_get_named_indicator_reply_t* reply =
            xcb_xkb_get_named_indicator_reply(c.connection, *cookies[i], nullptr);
        // An indicator the keymap lacks, or a failed reply, leaves its entry as States
        // default-constructs it.
        if (reply && reply->found)
            states[i] = reply->on != 0;
        free(reply);
    }
    return states;
}

bool TmxXkbIndicators::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != QByteArrayLiteral("xcb_generic_event_t") || !m_changed)
        return false;
    const auto* event = static_cast<const xcb_xkb_indicator_state_notify_event_t*>(message);
    // The top bit of response_type marks a sent event and is masked off. XKB events share the
    // extension's first event code and are told apart by xkbType.
    if ((event->response_type & 0x7f) == m_connection->firstEvent &&
        event->xkbType == XCB_XKB_INDICATOR_STATE_NOTIFY) {
        // Read again from the event loop, not in the middle of the platform's event handling.
        QMetaObject::invokeMethod(QCoreApplication::instance(), m_changed, Qt::QueuedConnection);
    }
    // Returning false lets Qt handle every event as usual.
    return false;
}

#else

struct TmxXkbIndicators::Connection {};

std::unique_ptr<TmxXkbIndicators> TmxXkbIndicators::open(std::function<void()>) {
    return nullptr;
}

TmxXkbIndicators::~TmxXkbIndicators() = default;

TmxXkbIndicators::States TmxXkbIndicators::read() const {
    return {};
}

bool TmxXkbIndicators::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif
