#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// One page of the preferences window: what its toolbar item shows, and the page itself.
class PreferencePane
{
public:
    virtual ~PreferencePane() = default;

    // Names the pane's toolbar item; not translated.
    virtual QString paneIdentifier() const = 0;
    virtual QIcon toolbarItemImage() const = 0;
    virtual QString toolbarItemLabel() const = 0;
    // The pane's page, made from its interface file on the first call; the pane keeps it.
    virtual QWidget *paneView() = 0;
};
