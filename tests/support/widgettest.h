#pragma once

// Support for the tests that build the real window:
// - the tests run offscreen, never on the developer's display (a run on an X
//   display of its own, Xvfb, says so);
// - a warning "connectSlotsByName: No matching signal" fails the running test,
//   since it means a slot lost its widget after a rename;
// - a modal dialog that nobody expected fails the running test and is closed,
//   instead of hanging the run.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace widgettest {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void failOnSlotWarnings(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    if (message.contains(QLatin1String("connectSlotsByName: No matching signal")))
        QTest::qFail(qPrintable(message), context.file ? context.file : __FILE__,
                     context.file ? context.line : __LINE__);
    if (previousHandler())
        previousHandler()(type, context, message);
}

// Watches for modal dialogs. A test that expects one sets a handler with
// expect(); the handler answers the dialog (and must close it).
class ModalGuard : public QObject
{
public:
    static ModalGuard &instance()
    {
        static ModalGuard guard;
        return guard;
    }

    void expect(std::function<void(QWidget *)> handler) { m_handler = std::move(handler); }
    int seen() const { return m_seen; }
    void reset()
    {
        m_handler = nullptr;
        m_seen = 0;
    }

private:
    ModalGuard()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
        m_timer.start();
    }

    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++m_seen;
        if (m_handler) {
            auto handler = std::move(m_handler);
            m_handler = nullptr;
            handler(modal);
            return;
        }
        QTest::qFail("unexpected modal dialog", __FILE__, __LINE__);
        modal->close();
    }

    QTimer m_timer;
    std::function<void(QWidget *)> m_handler;
    int m_seen = 0;
};

// Offscreen, unless the run is on an X display of its own (tools/onxvfb.sh),
// never on the developer's.
inline void prepareEnvironment()
{
    if (qEnvironmentVariable("LOVERTA_TEST_DISPLAY") != QLatin1String("xvfb"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void install()
{
    previousHandler() = qInstallMessageHandler(failOnSlotWarnings);
    ModalGuard::instance();
}

} // namespace widgettest

#define LOVERTA_WIDGET_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        widgettest::prepareEnvironment();                                                          \
        QApplication app(argc, argv);                                                              \
        widgettest::install();                                                                     \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
