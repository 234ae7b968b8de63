// Draws one SVG picture into a PNG at a chosen pixel density; run by the build for every picture.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Pixels per point at density 1 (96 dots per inch), written into the PNG's physical size.
constexpr double dotsPerMeterAt1x = 96.0 / 0.0254;

int fail(const QString &line)
{
    QTextStream(stderr) << "assetrender: " << line << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: assetrender IN.svg OUT.png DENSITY"));

    bool numeric = false;
    const double density = args[3].toDouble(&numeric);
    if (!numeric || density <= 0.0 || density > 8.0)
        return fail(QStringLiteral("density must be a number above 0 and at most 8: ") + args[3]);

    QSvgRenderer svg(args[1]);
    if (!svg.isValid())
        return fail(QStringLiteral("not a drawable SVG picture: ") + args[1]);

    const QSize size = (QSizeF(svg.defaultSize()) * density).toSize();
    if (size.isEmpty())
        return fail(QStringLiteral("picture has no size: ") + args[1]);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(qRound(dotsPerMeterAt1x * density));
    image.setDotsPerMeterY(qRound(dotsPerMeterAt1x * density));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!image.save(args[2], "PNG"))
        return fail(QStringLiteral("cannot write ") + args[2]);
    return 0;
}
