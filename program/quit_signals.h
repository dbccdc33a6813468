#pragma once
// The desktop ending the program (SIGTERM at logout or shutdown, SIGINT,
// SIGHUP when its terminal goes): told on the event loop's thread as any
// other event, so the game can say goodbye and end as "Kilép" does.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zv {

class QuitSignals : public QObject {
public:
    // `quit` runs on the event loop's thread, once for each signal that
    // came; nothing is set up when the signals cannot be caught.
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zv
