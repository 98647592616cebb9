#include "PreferencesWindowController.h"

#include "ActivationPolicy.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

PreferencesWindowController::PreferencesWindowController(
    std::vector<std::unique_ptr<PreferencePane>> preferencePanes, const QString &title,
    ActivationPolicy &activationPolicy, QObject *parent)
    : QObject(parent), windowTitle(title), policy(activationPolicy),
      paneList(std::move(preferencePanes))
{
    std::erase(paneList, nullptr);
}

PreferencesWindowController::~PreferencesWindowController()
{
    // Each pane deletes its own view; the window must not delete them first.
    paneList.clear();
}

QWidget *PreferencesWindowController::window()
{
    if (!preferencesWindow)
        loadWindow();
    return preferencesWindow.get();
}

void PreferencesWindowController::showWindow(QObject *)
{
    QWidget *shown = window();
    if (!prepared) {
        policy.prepareWindow(shown);
        prepared = true;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

QList<PreferencePane *> PreferencesWindowController::panes() const
{
    QList<PreferencePane *> list;
    for (const std::unique_ptr<PreferencePane> &pane : paneList)
        list.append(pane.get());
    return list;
}

PreferencePane *PreferencesWindowController::selectedPane() const
{
    return selectedIndex < 0 ? nullptr : paneList.at(size_t(selectedIndex)).get();
}

void PreferencesWindowController::selectPane(const QString &identifier)
{
    for (size_t index = 0; index < paneList.size(); ++index) {
        if (paneList.at(index)->paneIdentifier() == identifier) {
            window();
            showPane(int(index));
            return;
        }
    }
}

void PreferencesWindowController::loadWindow()
{
    preferencesWindow = std::make_unique<QWidget>();
    preferencesWindow->setObjectName(QStringLiteral("PreferencesWindow"));
    preferencesWindow->setWindowTitle(windowTitle);
    // The size follows the pane, so there is nothing to maximise.
    preferencesWindow->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *outer = new QVBoxLayout(preferencesWindow.get());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The window takes the size of the pane shown, like the panes' own layouts ask.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    toolbar = new QToolBar(preferencesWindow.get());
    toolbar->setObjectName(QStringLiteral("PreferencesToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    outer->addWidget(toolbar);

    auto *group = new QActionGroup(toolbar);
    group->setExclusive(true);
    for (size_t index = 0; index < paneList.size(); ++index) {
        PreferencePane *pane = paneList.at(index).get();
        QAction *item = toolbar->addAction(pane->toolbarItemImage(), pane->toolbarItemLabel());
        item->setObjectName(pane->paneIdentifier());
        item->setData(pane->paneIdentifier());
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, index] { showPane(int(index)); });
        toolbarItems.append(item);
        // Reachable with Tab, and chosen with the space bar, like any other button.
        if (QWidget *button = toolbar->widgetForAction(item))
            button->setFocusPolicy(Qt::TabFocus);
    }

    auto *holder = new QWidget(preferencesWindow.get());
    holder->setObjectName(QStringLiteral("PaneHolder"));
    paneLayout = new QVBoxLayout(holder);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(holder);

    auto *close = new QShortcut(QKeySequence::Close, preferencesWindow.get());
    connect(close, &QShortcut::activated, preferencesWindow.get(), &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), preferencesWindow.get());
    connect(escape, &QShortcut::activated, preferencesWindow.get(), &QWidget::close);
    // Ctrl+Tab and Ctrl+Shift+Tab (eventFilter), or Ctrl+Page Down and Ctrl+Page Up, go to the
    // next and the previous pane, as in tabbed windows.
    preferencesWindow->installEventFilter(this);
    auto *nextPane =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), preferencesWindow.get());
    connect(nextPane, &QShortcut::activated, this, [this] { showNeighbourPane(+1); });
    auto *previousPane =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), preferencesWindow.get());
    connect(previousPane, &QShortcut::activated, this, [this] { showNeighbourPane(-1); });

    if (!paneList.empty())
        showPane(0);
}

bool PreferencesWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // A key press no control took reaches the window. Shortcuts cannot take Ctrl+Shift+Tab
    // here: with Shift, X11 keyboards send Backtab, which no key sequence of them matches.
    if (watched == preferencesWindow.get() && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const bool tab = press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab;
        if (tab && press->modifiers().testFlag(Qt::ControlModifier)) {
            const bool back =
                press->key() == Qt::Key_Backtab || press->modifiers().testFlag(Qt::ShiftModifier);
            showNeighbourPane(back ? -1 : +1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PreferencesWindowController::showNeighbourPane(int step)
{
    const int count = int(paneList.size());
    if (count == 0)
        return;
    showPane(((selectedIndex + step) % count + count) % count);
}

void PreferencesWindowController::showPane(int index)
{
    if (index == selectedIndex)
        return;
    if (PreferencePane *previous = selectedPane()) {
        QWidget *previousView = previous->paneView();
        paneLayout->removeWidget(previousView);
        previousView->hide();
    }
    selectedIndex = index;
    QWidget *paneView = paneList.at(size_t(index))->paneView();
    paneLayout->addWidget(paneView);
    paneView->show();
    toolbarItems.at(index)->setChecked(true);
}
