#pragma once

#include "shell/HoverHighlighter.h"
#include "shell/MainMenuController.h"

#include <QMainWindow>
#include <vector>

class QLabel;
class PictureButton;

// The main window: borderless, centred, today's date, six picture buttons and the menu.
class Dolvira : public QMainWindow
{
    Q_OBJECT
public:
    Dolvira(AppContext context, MainMenuController &controller, QWidget *parent = nullptr);

    const HoverHighlighter &hover() const { return m_hover; }
    // Enables exactly the commands and picture buttons whose windows exist.
    void refreshCommands();
    // Shows the organisation's name as stored now (after a command, which may have changed it).
    void refreshOrganisationName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void buildFace();
    void pictureButtonClicked(int index);
    void runCommand(const QString &command);
    void applyHover();

    AppContext m_context;
    MainMenuController &m_controller;
    HoverHighlighter m_hover;
    std::vector<PictureButton *> m_buttons;
    QLabel *m_date = nullptr;
    QLabel *m_organisation = nullptr;
};
