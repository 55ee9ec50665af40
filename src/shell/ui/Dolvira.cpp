/*
 * Builds the borderless main window: a menu bar laid out from MainMenuModel's entries, and a
 * painted face with the date, title, organisation name and a row of picture buttons, all wired to
 * the MainMenuController. The constructor runs buildMenu and buildFace before refreshCommands,
 * because enabling finds actions by object name and indexes m_buttons by picture-button position.
 * Mouse moves over the face and over each button go to m_hover, and applyHover copies its answer
 * onto every button.
 */
#include "shell/ui/Dolvira.h"

#include "codetables/DepartmentDetails.h"
#include "app/WorkingState.h"
#include "shell/ui/Artwork.h"
#include "shell/ui/PictureButton.h"
#include "storage/StorageError.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QSize WindowSize(960, 600);
const QSize ButtonSize(132, 92);

// The central area paints the background picture.
class Face : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background is redrawn only when the face's size differs from the cached picture's
        // size; the window's size is fixed, so normally only the first paint draws it.
        if (m_cache.size() != size())
            m_cache = Artwork::mainBackground(size());
        painter.drawPixmap(0, 0, m_cache);
    }

private:
    QPixmap m_cache;
};

// A centred bold line of the face, scale times the usual size.
QLabel *bannerLabel(const QString &text, const char *name, qreal scale, const char *colour, QWidget *face)
{
    auto *label = new QLabel(text, face);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // Example: a 9-point font at scale 3.2 becomes 28.8 points.
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    // the colour by palette: a style sheet would bring the style sheet machinery into every start
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(QString::fromLatin1(colour)));
    label->setPalette(palette);
    return label;
}

} // namespace

Dolvira::Dolvira(AppContext context, MainMenuController &controller, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), m_context(context), m_controller(controller)
{
    setObjectName(QStringLiteral("Dolvira"));
    setWindowTitle(QStringLiteral("دلويرا"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(WindowSize);
    buildMenu();
    buildFace();
    refreshCommands();
    // Centres the window on the primary screen's free area. For a 1920x1040 area at the origin,
    // the area's centre (959, 519) minus the window's centre (479, 299) puts the top-left at (480,
    // 220). With no primary screen the window is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Dolvira::buildMenu()
{
    QHash<QString, QMenu *> menus;
    for (const MenuEntry &entry : MainMenuModel::entries()) {
        // menus maps each menu's object name to its QMenu, and an unknown parent gives nullptr, so
        // a menu must come before every entry that names it as parent.
        QMenu *parentMenu = menus.value(entry.parent);
        switch (entry.kind) {
        case MenuEntry::Kind::Menu: {
            // A Menu entry without a known parent goes on the menu bar itself; otherwise it nests
            // as a submenu.
            QMenu *menu = parentMenu ? parentMenu->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
            menu->setObjectName(entry.objectName);
            menu->menuAction()->setObjectName(entry.objectName + QStringLiteral("_action"));
            menus.insert(entry.objectName, menu);
            break;
        }
        case MenuEntry::Kind::Separator:
            parentMenu->addSeparator()->setObjectName(entry.objectName);
            break;
        case MenuEntry::Kind::Exit:
        case MenuEntry::Kind::Command: {
            QAction *action = parentMenu->addAction(entry.caption);
            action->setObjectName(entry.objectName);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(QKeySequence(entry.shortcut));
            // Exit closes the window; other commands go through runCommand, with the object name
            // copied into the lambda.
            if (entry.kind == MenuEntry::Kind::Exit) {
                connect(action, &QAction::triggered, this, &QWidget::close);
            } else {
                const QString name = entry.objectName;
                connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
            }
            break;
        }
        }
    }
}

void Dolvira::refreshCommands()
{
    // Only Command entries are toggled; an action not found by its name is skipped.
    for (const MenuEntry &entry : MainMenuModel::entries())
        if (entry.kind == MenuEntry::Kind::Command)
            if (auto *action = findChild<QAction *>(entry.objectName))
                action->setEnabled(m_controller.isAvailable(entry.objectName));
    const auto &entries = MainMenuModel::pictureButtons();
    for (size_t i = 0; i < entries.size(); ++i)
        m_buttons[i]->setEnabled(entries[i].command.isEmpty() || m_controller.isAvailable(entries[i].command));
}

void Dolvira::buildFace()
{
    auto *face = new Face(this);
    face->setMouseTracking(true);
    face->installEventFilter(this);
    setMouseTracking(true);
    setCentralWidget(face);

    m_date = bannerLabel(m_context.state.TodayText, "DateLb", 3.2, "white", face);
    m_date->setLayoutDirection(Qt::LeftToRight); // the date text reads left to right
    QLabel *title = bannerLabel(QStringLiteral("سيستم حقوق و دستمزد دلويرا"), "TitleLb", 2.0, "#ffe9a8", face);
    m_organisation = bannerLabel(QString(), "OrganisationLb", 1.5, "white", face);
    // Needs m_organisation to be set above; it fills in the name before the first paint.
    refreshOrganisationName();

    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addStretch();
    const auto &entries = MainMenuModel::pictureButtons();
    for (size_t i = 0; i < entries.size(); ++i) {
        const PictureButtonEntry &entry = entries[i];
        // The normal picture is drawn now; the highlighted one is passed as a function that
        // captures only its name, and is drawn when first needed.
        auto *button = new PictureButton(Artwork::picture(entry.normalPicture, ButtonSize),
                                         [name = entry.highlightedPicture] { return Artwork::picture(name, ButtonSize); }, face);
        button->setObjectName(entry.objectName);
        button->setToolTip(entry.toolTip);
        const int index = int(i);
        connect(button, &PictureButton::clicked, this, [this, index] { pictureButtonClicked(index); });
        connect(button, &PictureButton::mouseMovedOver, this, [this, index] {
            // All buttons are updated only when m_hover returns true for this index.
            if (m_hover.mouseOverButton(index))
                applyHover();
        });
        m_buttons.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();

    // From top to bottom: title, organisation name, stretch, date, stretch, button row; the two
    // stretches split the free height around the date.
    auto *layout = new QVBoxLayout(face);
    layout->setContentsMargins(30, 40, 30, 50);
    layout->addWidget(title);
    layout->addWidget(m_organisation);
    layout->addStretch();
    layout->addWidget(m_date);
    layout->addStretch();
    layout->addLayout(row);
}

bool Dolvira::eventFilter(QObject *watched, QEvent *event)
{
    // Only moves over the face itself count here; buttons report their own moves through
    // mouseMovedOver.
    if (watched == centralWidget() && event->type() == QEvent::MouseMove && m_hover.mouseOverWindow())
        applyHover();
    return QMainWindow::eventFilter(watched, event);
}

void Dolvira::pictureButtonClicked(int index)
{
    const PictureButtonEntry &entry = MainMenuModel::pictureButtons()[size_t(index)];
    if (entry.command.isEmpty())
        close();
    else
        runCommand(entry.command);
}

void Dolvira::runCommand(const QString &command)
{
    // The name is reread only when trigger returns true, since the command may have changed it.
    if (m_controller.trigger(command))
        refreshOrganisationName();
}

void Dolvira::refreshOrganisationName()
{
    try {
        m_organisation->setText(DepartmentDetails(m_context).name().trimmed());
    } catch (const StorageError &) {
        // only a caption: an unreadable row leaves the name shown before
    }
}

void Dolvira::applyHover()
{
    // setHighlighted repaints only the buttons whose state actually changes.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setHighlighted(m_hover.isHighlighted(int(i)));
}
