#pragma once

#include <QPushButton>
#include <QStringList>

class QFont;

// The popover's description of the day: a flat button as wide as the picture at most, its
// text wrapped to that width and cut to a few lines, so that no description, however long,
// widens the popover or pushes its buttons off the screen. The text shows as it is ('&' is
// no mnemonic); the whole text is the accessible name, and the tooltip when it was cut.
class DescriptionButton : public QPushButton
{
    Q_OBJECT

public:
    // Lines shown at most; a longer text ends in "…" on the last of them.
    static constexpr int maximumLines = 6;

    explicit DescriptionButton(QWidget *parent = nullptr);

    // Shows `description`, whose lines are separated by '\n'.
    void setDescription(const QString &description);
    // Shows `description` on `button`: fitted when it is a DescriptionButton, else as its title
    // with '&' shown as it is.
    static void show(QPushButton *button, const QString &description);
    QString description() const { return fullText; }
    // Whether the text shown is shorter than the description.
    bool isCut() const { return cut; }

    // The lines `text` takes when wrapped to `width` pixels in `font`: at most `lines` of them,
    // the last ending in "…" when the text goes on (and then `wasCut` tells so).
    static QStringList fittedLines(const QString &text, const QFont &font, int width, int lines,
                                   bool *wasCut = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Room for text inside the button when it is as wide as it may be.
    int textWidth() const;
    void refit();

    QString fullText;
    // The tooltip of the interface file, shown while the whole text fits.
    QString hint;
    bool hintTaken = false;
    bool cut = false;
};
