#pragma once
// The help window: the game's rules on eight pages, chosen by a strip of
// tabs in two rows and read from the RTF files in the program's folder; the
// page on show can be printed as plain text.

#include <QDialog>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QMenuBar;
class QTextBrowser;

namespace zv {

class BoardView;

// Tabs in rows of four, each caption with its access key (Alt and the
// underlined letter). Qt's own tab bar keeps every tab in one row.
class HelpTabStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int PerRow = 4;

    explicit HelpTabStrip(const QStringList& captions, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_captions.size()); }
    // The chosen tab, 0 for the first.
    int current() const { return m_current; }
    QString caption(int tab) const { return m_captions.value(tab); }
    // Where a tab stands in the strip; rows run from the top.
    QRect tabRect(int tab) const;
    // Chooses a tab as a click would: it becomes the current one and
    // tabChosen is sent, also when it was already chosen.
    void choose(int tab);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tabChosen(int tab);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int rowHeight() const;

    QStringList m_captions;
    int m_current = 0;
};

class frm_Help : public QDialog {
    Q_OBJECT
public:
    // `parent` is the window the help stands over: the board, or the street
    // card when F1 was pressed there. The place is always taken from the
    // board.
    frm_Help(BoardView& board, QWidget* parent);

    static QStringList tabCaptions();
    // The page file of tab `tab` in the program's folder: "help-3.rtf"
    // (in English "help-3_en.rtf", see namesInLanguage).
    static QString pageFile(int tab);

    QMenuBar* menuBar = nullptr;
    QAction* mnu_Vissza = nullptr;
    QAction* mnu_Print = nullptr;
    HelpTabStrip* SSTab1 = nullptr;
    QTextBrowser* RTBox = nullptr;
    QLabel* Label2 = nullptr;

    void SSTab1_Click(int tab);
    void mnu_Vissza_Click();
    void mnu_Print_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Reads page `tab` into the view; false, with the view as it was, when
    // the page cannot be loaded.
    bool loadPage(int tab);

    BoardView& m_board;
};

} // namespace zv
