#pragma once

#include "PreferencePane.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class ActivationPolicy;
class QAction;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The preferences window: a toolbar with one item per pane, and the chosen pane below it,
// the window as large as that pane. It owns the panes and the window; closing the window
// only hides it.
class PreferencesWindowController : public QObject
{
    Q_OBJECT

public:
    // `panes` in toolbar order; the first is shown first. The policy must outlive the
    // controller.
    PreferencesWindowController(std::vector<std::unique_ptr<PreferencePane>> preferencePanes,
                                const QString &title, ActivationPolicy &activationPolicy,
                                QObject *parent = nullptr);
    ~PreferencesWindowController() override;

    // Shows the window, made on first use, in front and with the keyboard.
    void showWindow(QObject *sender);
    // The window, made on first use; the same object for the controller's life.
    QWidget *window();

    QList<PreferencePane *> panes() const;
    // The pane the window shows; nullptr before the window is made.
    PreferencePane *selectedPane() const;
    // Shows the pane with `identifier`, as its toolbar item does; an unknown one changes nothing.
    void selectPane(const QString &identifier);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadWindow();
    void showPane(int index);
    // The pane `step` places after (or before) the one shown, going round.
    void showNeighbourPane(int step);

    const QString windowTitle;
    ActivationPolicy &policy;
    // Declared before the panes: the panes, and with them their views, go first.
    std::unique_ptr<QWidget> preferencesWindow;
    std::vector<std::unique_ptr<PreferencePane>> paneList;

    QPointer<QToolBar> toolbar;
    QPointer<QVBoxLayout> paneLayout;
    QList<QAction *> toolbarItems;
    int selectedIndex = -1;
    bool prepared = false;
};
