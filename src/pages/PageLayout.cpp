#include "PageLayout.h"

#include "assets/Pictures.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"

namespace pages::layout {

// The prompt stands out in the theme's "done" green, slightly see-through over the page.
static const QColor okBackground = QColor::fromRgbF(0.19f, 0.64f, 0.42f, 0.9f);
// The spinner's ring is dark: a light disc behind it keeps it visible on the dark pages.
static const QColor spinnerDisc = QColor::fromRgbF(0.95f, 0.95f, 0.96f, 0.85f);
// The page layouts draw the spinner 64 points wide: the disc is round at that size.
static constexpr double spinnerDiameter = 64;

ui::ImageView *connectionImage(QObject *owner)
{
    auto *image = new ui::ImageView(owner);
    image->setImage(ui::Image::named(assets::connectionLost));
    return image;
}

ui::Label *okLabel(QObject *owner)
{
    auto *label = new ui::Label(owner);
    label->setText(QStringLiteral("OK"));
    label->setBackgroundColor(okBackground);
    label->setCornerRadius(cornerRadius);
    label->setHidden(true);
    return label;
}

ui::Label *freshnessLabel(QObject *owner)
{
    auto *label = new ui::Label(owner);
    label->setBackgroundColor(raisedSurface);
    label->setCornerRadius(cornerRadius);
    label->setHidden(true);
    return label;
}

ui::Spinner *holdSpinner(QObject *owner)
{
    auto *spinner = new ui::Spinner(owner);
    spinner->setBackgroundColor(spinnerDisc);
    spinner->setCornerRadius(spinnerDiameter / 2);
    return spinner;
}

} // namespace pages::layout
