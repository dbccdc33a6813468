#include "platform/endable_platform.h"

#include <QDialog>

namespace zv {

EndablePlatform::Opened::Opened(EndablePlatform& platform, QWidget* window) : m_platform(platform) {
    m_platform.m_open.emplace_back(window);
}

EndablePlatform::Opened::~Opened() {
    m_platform.m_open.pop_back();
}

void EndablePlatform::end() {
    m_ended = true;
    // The latest first: a box opened over a card closes before the card.
    // A window closed with done() ends its own event loop; the loops under
    // it end as the calls that opened them return. Qt's own done(): a
    // window that stays until it is answered properly (the manual dice, the
    // bankruptcy) has nobody left to answer it.
    const std::vector<QPointer<QWidget>> open = m_open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        QWidget* window = it->data();
        if (!window) continue;
        // The boxes the platform made over it, and the window itself when
        // it is one the game made.
        const QList<QDialog*> boxes = window->findChildren<QDialog*>();
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
            if ((*box)->isVisible() && (*box)->windowModality() != Qt::NonModal)
                (*box)->QDialog::done(QDialog::Rejected);
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->QDialog::done(QDialog::Rejected);
    }
}

Answer EndablePlatform::messageBox(QWidget* parent, const QString& title, const QString& text,
                                   Buttons buttons, Icon icon) {
    if (ending()) return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    Opened opened(*this, parent);
    return m_inner.messageBox(parent, title, text, buttons, icon);
}

QString EndablePlatform::inputBox(QWidget* parent, const QString& title, const QString& prompt,
                                  const QString& defaultText) {
    if (ending()) return QString();
    Opened opened(*this, parent);
    return m_inner.inputBox(parent, title, prompt, defaultText);
}

int EndablePlatform::runModal(QDialog& window) {
    if (ending()) {
        window.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    Opened opened(*this, &window);
    return m_inner.runModal(window);
}

void EndablePlatform::showFor(QDialog& window, int ms, const std::function<void()>& finish) {
    if (ending()) {
        if (finish) finish();
        return;
    }
    Opened opened(*this, &window);
    m_inner.showFor(window, ms, finish);
}

void EndablePlatform::noticeFor(QWidget* parent, const QString& title, const QString& text,
                                Icon icon, int ms) {
    if (ending()) return;
    Opened opened(*this, parent);
    m_inner.noticeFor(parent, title, text, icon, ms);
}

QString EndablePlatform::saveFileName(QWidget* parent, const QString& title,
                                      const QString& suggested) {
    if (ending()) return QString();
    Opened opened(*this, parent);
    return m_inner.saveFileName(parent, title, suggested);
}

} // namespace zv
