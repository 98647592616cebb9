#pragma once

class QPushButton;
class QString;

// What the buttons that fit a text of their own (a path, a description) share: how the text
// becomes the title, and how much room the style leaves it.
namespace ButtonTitle {

// `text` as a title that shows it as it is: a title treats '&' as the mark of a mnemonic.
QString literal(const QString &text);
// What the style puts around the title of `button`: its frame and margins.
int stylePadding(const QPushButton &button);

} // namespace ButtonTitle
