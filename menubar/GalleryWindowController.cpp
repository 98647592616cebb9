#include "GalleryWindowController.h"

#include "ActivationPolicy.h"
#include "DateText.h"
#include "DayMarks.h"
#include "DayNavigator.h"
#include "GalleryDelegate.h"
#include "GalleryIcons.h"
#include "GalleryModel.h"
#include "ThumbnailCache.h"
#include "ThumbnailLoader.h"
#include "Workspace.h"
#include "ui_GalleryWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

namespace {

// Room between cells.
constexpr int cellSpacing = 8;
// Rows of cells beyond those on screen whose thumbnails keep coming.
constexpr int rowsAhead = 1;
constexpr QSize buttonIconSize{18, 18};

// The bar of buttons over the selected cell's picture: dark and rounded, as over a photograph.
class CellButtons final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

} // namespace

GalleryWindowController::GalleryWindowController(const GalleryServices &given, QObject *parent)
    : QObject(parent), services(given)
{}

GalleryWindowController::~GalleryWindowController()
{
    // The view goes before its model and delegate, and tells nothing while it goes.
    if (galleryWindow) {
        galleryWindow->removeEventFilter(this);
        ui->galleryView->viewport()->removeEventFilter(this);
    }
    galleryWindow.reset();
}

QWidget *GalleryWindowController::window()
{
    if (!galleryWindow)
        loadWindow();
    return galleryWindow.get();
}

QListView *GalleryWindowController::galleryView() const
{
    return ui ? ui->galleryView : nullptr;
}

void GalleryWindowController::showWindow(QObject *)
{
    QWidget *shown = window();
    const bool first = !prepared;
    if (first) {
        services.activationPolicy.prepareWindow(shown);
        prepared = true;
    }
    shownDayChanged();
    // The first time, the grid opens on the day shown.
    if (first && !selectDay(DateText::toDate(galleryModel->shownDay())) &&
        galleryModel->rowCount() > 0)
        ui->galleryView->setCurrentIndex(galleryModel->index(0, 0));
    shown->show();
    followScreen();
    shown->raise();
    shown->activateWindow();
    ui->galleryView->setFocus(Qt::ActiveWindowFocusReason);
}

void GalleryWindowController::loadWindow()
{
    galleryWindow = std::make_unique<QWidget>();
    ui = std::make_unique<Ui::GalleryWindow>();
    ui->setupUi(galleryWindow.get());
    galleryWindow->setObjectName(QStringLiteral("GalleryWindow"));
    galleryWindow->setWindowTitle(tr("Lumivale — All Pictures"));
    galleryWindow->setAttribute(Qt::WA_DeleteOnClose, false);

    galleryModel = std::make_unique<GalleryModel>(services.index, services.marks,
                                                  services.thumbnails, services.archiveOrigin);
    delegate = std::make_unique<GalleryDelegate>();
    QListView *view = ui->galleryView;
    view->setViewMode(QListView::IconMode);
    view->setMovement(QListView::Static);
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalScrollBar()->setSingleStep(24);
    view->setMouseTracking(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setItemDelegate(delegate.get());
    view->setModel(galleryModel.get());
    view->viewport()->installEventFilter(this);
    fitGrid();

    makeActions();

    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GalleryWindowController::currentDayChanged);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GalleryWindowController::followSelection);
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { showDay(show); });
    connect(view, &QWidget::customContextMenuRequested, this,
            &GalleryWindowController::showContextMenu);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &GalleryWindowController::keepVisibleRequests);
    connect(galleryModel.get(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                const QModelIndex current = ui->galleryView->currentIndex();
                if (current.isValid() && current.row() >= topLeft.row() &&
                    current.row() <= bottomRight.row())
                    updateActions();
            });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(galleryModel.get(), signal, this, [this] {
            updateEmptyHint();
            updateActions();
        });
    connect(galleryModel.get(), &QAbstractItemModel::modelReset, this, [this] {
        updateEmptyHint();
        updateActions();
    });

    const auto filterBy = [this](QPushButton *button, GalleryModel::Filter filter) {
        connect(button, &QPushButton::toggled, this, [this, filter](bool on) {
            if (!on)
                return;
            galleryModel->setFilter(filter);
            ui->galleryView->setCurrentIndex(galleryModel->index(0, 0));
        });
    };
    filterBy(ui->allButton, GalleryModel::Filter::All);
    filterBy(ui->favouritesButton, GalleryModel::Filter::Favourites);
    filterBy(ui->hiddenButton, GalleryModel::Filter::Hidden);
    for (QPushButton *button : {ui->allButton, ui->favouritesButton, ui->hiddenButton})
        button->setFocusPolicy(Qt::TabFocus);

    auto *close = new QShortcut(QKeySequence::Close, galleryWindow.get());
    connect(close, &QShortcut::activated, galleryWindow.get(), &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), galleryWindow.get());
    connect(escape, &QShortcut::activated, galleryWindow.get(), &QWidget::close);
    galleryWindow->installEventFilter(this);

    // Five cells across and about three rows, the filter row above them.
    const QSize cell = GalleryDelegate::cellSize(view->font());
    galleryWindow->resize(5 * (cell.width() + cellSpacing) + cellSpacing +
                              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2,
                          qRound(3.4 * (cell.height() + cellSpacing)) + 48);

    updateEmptyHint();
    updateActions();
}

void GalleryWindowController::makeActions()
{
    QWidget *owner = galleryWindow.get();
    const QColor ink = owner->palette().color(QPalette::WindowText);
    const auto make = [&](const char *name, const QString &text, const QString &description,
                          GalleryIcons::Symbol symbol, const QList<QKeySequence> &keys,
                          void (GalleryWindowController::*slot)(QObject *)) {
        auto *action = new QAction(GalleryIcons::icon(symbol, ink, true), text, owner);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(description);
        action->setStatusTip(description);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, [this, slot, action] { (this->*slot)(action); });
        return action;
    };
    show = make("showDay", tr("Show"),
                tr("Makes this day the desktop picture and the day the popover shows"),
                GalleryIcons::Symbol::Show,
                {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                &GalleryWindowController::showDay);
    favourite =
        make("toggleFavourite", tr("Favourite"), tr("Marks this day as a favourite, or unmarks it"),
             GalleryIcons::Symbol::Favourite, {QKeySequence(Qt::Key_F)},
             &GalleryWindowController::toggleFavourite);
    favourite->setCheckable(true);
    hide = make("toggleHidden", tr("Hide"),
                tr("Hides this day from the day steps and the automatic change, or shows it again"),
                GalleryIcons::Symbol::Hide, {QKeySequence(Qt::Key_H)},
                &GalleryWindowController::toggleHidden);
    hide->setCheckable(true);
    imageViewer = make("openInImageViewer", tr("Open in image viewer"),
                       tr("Opens the picture in the desktop's image viewer"),
                       GalleryIcons::Symbol::ImageViewer, {QKeySequence(Qt::CTRL | Qt::Key_O)},
                       &GalleryWindowController::openInImageViewer);
    page = make("openPage", tr("Open its page"),
                tr("Opens the page about this picture in the browser"), GalleryIcons::Symbol::Page,
                {QKeySequence(Qt::CTRL | Qt::Key_L)}, &GalleryWindowController::openPage);

    dayMenu = std::make_unique<QMenu>();
    dayMenu->setObjectName(QStringLiteral("GalleryDayMenu"));
    dayMenu->addAction(show);
    dayMenu->addSeparator();
    dayMenu->addAction(favourite);
    dayMenu->addAction(hide);
    dayMenu->addSeparator();
    dayMenu->addAction(imageViewer);
    dayMenu->addAction(page);
}

QWidget *GalleryWindowController::makeCellButtons()
{
    auto *bar = new CellButtons;
    bar->setObjectName(QStringLiteral("GalleryCellButtons"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    // On the dark bar the symbols are light, whatever the theme.
    const QColor light(245, 245, 245);
    const auto add = [&](QAction *action, GalleryIcons::Symbol symbol) {
        auto *button = new QToolButton(bar);
        button->setObjectName(action->objectName());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(GalleryIcons::icon(symbol, light, true));
        button->setIconSize(buttonIconSize);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setText(action->text());
        button->setAccessibleName(action->text());
        button->setToolTip(action->toolTip());
        button->setAccessibleDescription(action->toolTip());
        button->setCheckable(action->isCheckable());
        const auto follow = [button, action] {
            button->setChecked(action->isChecked());
            button->setEnabled(action->isEnabled());
        };
        follow();
        connect(action, &QAction::changed, button, follow);
        if (action->isCheckable()) {
            // Toggled, not clicked: a screen reader's Toggle changes the button without a click.
            connect(button, &QToolButton::toggled, action, [action, follow](bool on) {
                if (on != action->isChecked())
                    action->trigger();
                follow();
            });
        } else {
            connect(button, &QToolButton::clicked, action, &QAction::trigger);
        }
        layout->addWidget(button);
    };
    add(show, GalleryIcons::Symbol::Show);
    add(favourite, GalleryIcons::Symbol::Favourite);
    add(hide, GalleryIcons::Symbol::Hide);
    add(imageViewer, GalleryIcons::Symbol::ImageViewer);
    add(page, GalleryIcons::Symbol::Page);
    return bar;
}

QWidget *GalleryWindowController::cellButtons() const
{
    return ui && buttonsIndex.isValid() ? ui->galleryView->indexWidget(buttonsIndex) : nullptr;
}

void GalleryWindowController::currentDayChanged()
{
    QListView *view = ui->galleryView;
    if (buttonsIndex.isValid())
        view->setIndexWidget(buttonsIndex, nullptr);
    buttonsIndex = view->currentIndex();
    updateActions();
    if (buttonsIndex.isValid())
        view->setIndexWidget(buttonsIndex, makeCellButtons());
}

void GalleryWindowController::followSelection()
{
    // A screen reader selects a cell without making it current (the cell's Toggle action, the
    // table's row selection); the day selected is the one the actions and the buttons are for,
    // and it comes into view as a click's does.
    QListView *view = ui->galleryView;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (selected.size() != 1 || selected.first() == view->currentIndex())
        return;
    view->selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    view->scrollTo(selected.first());
}

void GalleryWindowController::updateActions()
{
    if (!ui)
        return;
    const QModelIndex current = ui->galleryView->currentIndex();
    const bool any = current.isValid();
    for (QAction *action : {show, favourite, hide, imageViewer})
        action->setEnabled(any);
    favourite->setChecked(any && current.data(GalleryModel::FavouriteRole).toBool());
    hide->setChecked(any && current.data(GalleryModel::HiddenRole).toBool());
    page->setEnabled(
        any && !galleryModel->linkOf(current.data(GalleryModel::DateRole).toDate()).isEmpty());
}

void GalleryWindowController::updateEmptyHint()
{
    const bool empty = galleryModel->rowCount() == 0;
    if (empty) {
        switch (galleryModel->filter()) {
        case GalleryModel::Filter::All:
            ui->emptyHint->setText(tr("No pictures are stored yet. They arrive with the daily "
                                      "downloads."));
            break;
        case GalleryModel::Filter::Favourites:
            ui->emptyHint->setText(
                tr("No favourites yet. Choose Favourite on a day to find it here."));
            break;
        case GalleryModel::Filter::Hidden:
            ui->emptyHint->setText(tr("No hidden days."));
            break;
        }
    }
    ui->galleryStack->setCurrentWidget(empty ? static_cast<QWidget *>(ui->emptyHint)
                                             : ui->galleryView);
}

QDate GalleryWindowController::selectedDay() const
{
    return ui ? ui->galleryView->currentIndex().data(GalleryModel::DateRole).toDate() : QDate();
}

bool GalleryWindowController::selectDay(QDate date)
{
    window();
    const int row = galleryModel->rowOf(date);
    if (row < 0)
        return false;
    const QModelIndex index = galleryModel->index(row, 0);
    ui->galleryView->setCurrentIndex(index);
    ui->galleryView->scrollTo(index);
    return true;
}

void GalleryWindowController::shownDayChanged()
{
    if (galleryModel)
        galleryModel->setShownDay(services.navigator.shownDay());
}

void GalleryWindowController::showDay(QObject *)
{
    const QDate date = selectedDay();
    if (!date.isValid())
        return;
    services.navigator.jumpToDate(DateText::fromDate(date));
    shownDayChanged();
}

void GalleryWindowController::toggleFavourite(QObject *)
{
    toggleSelectedDay(&DayMarks::toggleFavourite);
}

void GalleryWindowController::toggleHidden(QObject *)
{
    toggleSelectedDay(&DayMarks::toggleHidden);
}

void GalleryWindowController::toggleSelectedDay(void (DayMarks::*toggle)(const QString &,
                                                                         const QString &))
{
    const QDate date = selectedDay();
    if (!date.isValid())
        return;
    (services.marks.*toggle)(DateText::fromDate(date), galleryModel->regionShown());
    updateActions();
}

void GalleryWindowController::openInImageViewer(QObject *)
{
    const QDate date = selectedDay();
    if (date.isValid())
        services.workspace.openFile(galleryModel->picturePathOf(date));
}

void GalleryWindowController::openPage(QObject *)
{
    const QDate date = selectedDay();
    if (!date.isValid())
        return;
    const QUrl link = galleryModel->linkOf(date);
    if (!link.isEmpty())
        services.workspace.openUrl(link);
}

void GalleryWindowController::showContextMenu(const QPoint &position)
{
    QListView *view = ui->galleryView;
    const QModelIndex index = view->indexAt(position);
    if (index.isValid())
        view->setCurrentIndex(index);
    else if (!view->currentIndex().isValid())
        return;
    // From the keyboard (the menu key) the position is no cell's: the menu opens on the
    // selected one.
    const QPoint at = index.isValid() ? position : view->visualRect(view->currentIndex()).center();
    dayMenu->popup(view->viewport()->mapToGlobal(at));
}

void GalleryWindowController::fitGrid()
{
    // The cells share the width evenly, so the grid fills the window from edge to edge.
    QListView *view = ui->galleryView;
    const QSize cell = GalleryDelegate::cellSize(view->font());
    const int width = qMax(1, view->viewport()->width() - cellSpacing);
    const int columns = qMax(1, width / (cell.width() + cellSpacing));
    const QSize grid(qMax(cell.width() + cellSpacing, width / columns),
                     cell.height() + cellSpacing);
    if (view->gridSize() != grid)
        view->setGridSize(grid);
}

void GalleryWindowController::followScreen()
{
    // The thumbnails are decoded for the pixels they cover on the window's screen.
    const qreal ratio = galleryWindow->devicePixelRatioF();
    const QSize pixels = GalleryDelegate::pictureSize * ratio;
    galleryModel->setThumbnailSize(ThumbnailCache::sizeFor(qMax(pixels.width(), pixels.height())),
                                   pixels, ratio);
    if (QWindow *handle = galleryWindow->windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &GalleryWindowController::followScreen,
                Qt::UniqueConnection);
    }
}

void GalleryWindowController::keepVisibleRequests()
{
    QListView *view = ui->galleryView;
    const QSize grid = view->gridSize();
    if (!galleryModel->rowCount() || grid.isEmpty())
        return;
    // Cell i lies in line i / columns of the grid, counted from the first cell's place.
    const QRect first = view->visualRect(galleryModel->index(0, 0));
    const int columns = qMax(1, view->viewport()->width() / grid.width());
    const int topLine = qMax(0, -first.top() / grid.height() - rowsAhead);
    const int bottomLine = (view->viewport()->height() - first.top()) / grid.height() + rowsAhead;
    galleryModel->keepRequestsFor(topLine * columns, (bottomLine + 1) * columns - 1);
}

bool GalleryWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && event->type() == QEvent::Resize && watched == ui->galleryView->viewport()) {
        fitGrid();
        keepVisibleRequests();
    } else if (watched == galleryWindow.get() && event->type() == QEvent::Close) {
        galleryModel->releaseThumbnails();
        emit windowClosed();
    }
    return QObject::eventFilter(watched, event);
}
