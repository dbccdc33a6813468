#pragma once
// "Csatlakozás hálózati játékhoz": where the game is (address and port),
// its join code, and the name to play under, or to watch the game
// only ("Néző"). "Csatlakozá&s" is enabled once what is typed can be tried.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zv {

// What the player typed, checked.
struct JoinRequest {
    QString address;
    quint16 port = 0;
    QString code; // a join code, as net::isJoinCode takes it
    QString name; // 1..30 characters, spaces at either end dropped
    bool watcher = false;
};

class JoinDialog : public QDialog {
    Q_OBJECT
public:
    explicit JoinDialog(QWidget* parent, quint16 port);

    QLineEdit* tx_Cim = nullptr;
    QSpinBox* tx_Port = nullptr;
    QLineEdit* tx_Kod = nullptr;
    QLineEdit* tx_Nev = nullptr;
    QCheckBox* ch_Nezo = nullptr;
    QLabel* lb_Hiba = nullptr;
    QPushButton* cmd_Csatlakozas = nullptr;
    QPushButton* cmd_Megse = nullptr;

    // What the player typed, once it can be tried; nothing before.
    const JoinRequest* request() const { return m_accepted ? &m_request : nullptr; }
    void setRequest(const JoinRequest& request);

private:
    // Why what is typed cannot be tried yet; empty when it can.
    QString fault() const;
    void recheck();
    void accept() override;

    JoinRequest m_request;
    bool m_accepted = false;
};

} // namespace zv
