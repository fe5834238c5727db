// What the UI's C++ pieces draw: tinted icons from the embedded SVGs,
// angled gradients (a big one drawn stretched), blurred shadow shapes; the
// animation clock running only while read; a password field that never
// tells a screen reader its text;
// the typeface's weights, each from one file.
#include <QAccessible>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ui/items/animation_clock.h"
#include "ui/pictures/flag_provider.h"
#include "ui/pictures/icon_provider.h"
#include "ui/pictures/window_icon.h"
#include "ui/items/gradient_text.h"
#include "ui/items/painted_items.h"
#include "ui/window/ui_resources.h"
#include "screenshot_support.h"

using namespace pm;

namespace {

QStringList icon_names_of_the_icons_global() {
    QFile file(QStringLiteral(PM_SOURCE_DIR "/ui/theme/Icons.qml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QStringList names;
    static const QRegularExpression source(QStringLiteral("\"image://icon/([a-z0-9-]+)\""));
    for (auto it = source.globalMatch(text); it.hasNext();) names << it.next().captured(1);
    return names;
}

// Loads a QML snippet that imports the program's module.
std::unique_ptr<QObject> load(QQmlEngine& engine, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pivomark\n" + qml, QUrl(QStringLiteral("file:///snippet.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

}  // namespace

TEST(FlagProvider, EachFlagIsItsCellOfTheSheet) {
    const QImage sheet(QStringLiteral(":/Pivomark/assets/flag_sheet.png"));
    ASSERT_EQ(sheet.size(), QSize(704, 495));
    const struct {
        int cell;
        QPoint at;
    } cells[] = {{0, {0, 0}}, {15, {660, 0}}, {17, {44, 33}}, {239, {660, 462}}};
    for (const auto& c : cells) {
        EXPECT_EQ(flag_cell(c.cell), sheet.copy(QRect(c.at, QSize(44, 33)))) << c.cell;
        FlagImageProvider provider;
        QSize size;
        EXPECT_EQ(provider.requestImage(QString::number(c.cell), &size, QSize(24, 18)).size(), QSize(44, 33));
        EXPECT_EQ(size, QSize(44, 33)) << "the view scales the cell itself";
    }
    for (const char* outside : {"-1", "240", "1e3", "", "x"}) {
        FlagImageProvider provider;
        QSize size(1, 1);
        EXPECT_TRUE(provider.requestImage(QString::fromLatin1(outside), &size, QSize()).isNull()) << outside;
        EXPECT_TRUE(size.isEmpty()) << outside;
    }
}

// Asked with a corner radius, a flag comes at the shown size with its
// corners cut round: the corner pixels are see-through, the rest is the
// scaled cell.
TEST(FlagProvider, ACornerRadiusCutsTheFlagRoundAtTheShownSize) {
    FlagImageProvider provider;
    QSize size;
    const QImage plain = flag_cell(0).scaled(QSize(48, 36), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage round = provider.requestImage(QStringLiteral("0?corner=12"), &size, QSize(48, 36))
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(round.size(), QSize(48, 36));
    EXPECT_EQ(size, QSize(48, 36));
    // Drawn by the flag, outside the rounded outline.
    for (const QPoint corner : {QPoint(2, 2), QPoint(45, 2), QPoint(2, 33), QPoint(45, 33)}) {
        EXPECT_NE(qAlpha(plain.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(round.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    for (const QPoint inside : {QPoint(24, 18), QPoint(5, 18), QPoint(24, 4)})
        EXPECT_EQ(round.pixel(inside), plain.pixel(inside)) << inside.x() << "," << inside.y();
    EXPECT_TRUE(provider.requestImage(QStringLiteral("-1?corner=4"), &size, QSize(48, 36)).isNull());
}

// A flag fills its cell inside a transparent 1 px margin, so that flags
// shown side by side stay apart; the two cells after the last country stay
// empty.
TEST(FlagProvider, FlagsFillTheirCellInsideATransparentMargin) {
    const auto opaque = [](const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) != 0; };
    for (int cell = 0; cell < 240; ++cell) {
        const QImage flag = flag_cell(cell).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(flag.size(), QSize(44, 33)) << cell;
        int on_margin = 0;
        for (int x = 0; x < 44; ++x) on_margin += opaque(flag, x, 0) + opaque(flag, x, 32);
        for (int y = 1; y < 32; ++y) on_margin += opaque(flag, 0, y) + opaque(flag, 43, y);
        EXPECT_EQ(on_margin, 0) << "cell " << cell << " draws over its margin";
    }
    // France, Portugal, Guam, Zimbabwe (the last country); then the empty cells.
    const struct {
        int cell;
        bool drawn;
    } cells[] = {{0, true}, {17, true}, {100, true}, {237, true}, {238, false}, {239, false}};
    for (const auto& c : cells) {
        const QImage flag = flag_cell(c.cell).convertToFormat(QImage::Format_ARGB32);
        for (const QPoint corner : {QPoint(1, 1), QPoint(42, 1), QPoint(1, 31), QPoint(42, 31), QPoint(22, 16)})
            EXPECT_EQ(opaque(flag, corner.x(), corner.y()), c.drawn) << "cell " << c.cell << " at " << corner.x() << "," << corner.y();
    }
}

TEST(IconProvider, EveryIconOfTheGlobalHasItsArtwork) {
    const QStringList names = icon_names_of_the_icons_global();
    ASSERT_GT(names.size(), 120);
    for (const QString& name : names) {
        QImage image = render_icon(name, QSize());
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(24, 24)) << name.toStdString();
    }
}

TEST(IconProvider, TintKeepsTheArtworksAlpha) {
    const QImage plain = render_icon(QStringLiteral("globe"), QSize(48, 48));
    const QImage tinted = render_icon(QStringLiteral("globe?c=FF10B981"), QSize(48, 48));
    ASSERT_EQ(tinted.size(), QSize(48, 48));
    int drawn = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QColor p = plain.pixelColor(x, y), t = tinted.pixelColor(x, y);
            ASSERT_EQ(p.alpha(), t.alpha()) << x << "," << y;
            if (t.alpha() == 255) {
                ++drawn;
                EXPECT_EQ(t.rgb(), QColor(0x10, 0xB9, 0x81).rgb()) << x << "," << y;
                EXPECT_EQ(p.rgb(), QColor(Qt::black).rgb()) << "the artwork itself is black";
            }
        }
    EXPECT_GT(drawn, 50);

    const QImage half = render_icon(QStringLiteral("globe?c=80FFFFFF"), QSize(48, 48));
    EXPECT_NEAR(half.pixelColor(24, 2).alphaF(), plain.pixelColor(24, 2).alphaF() * 0.5, 0.02)
        << "a translucent tint multiplies the alpha";
}

TEST(IconProvider, NamesAndSizes) {
    struct Case {
        const char* id;
        QSize requested;
        QSize want;  // empty: no picture
    } cases[] = {
        {"eye", QSize(), QSize(24, 24)},
        {"eye-off", QSize(17, 17), QSize(17, 17)},
        {"globe", QSize(60, 24), QSize(24, 24)},
        {"globe", QSize(48, -1), QSize(48, 48)},
        {"globe?c=zz", QSize(), QSize(24, 24)},
        {"Eye", QSize(), QSize()},
        {"", QSize(), QSize()},
        {"../icons/eye", QSize(), QSize()},
        {"eye/../eye", QSize(), QSize()},
        {"-eye", QSize(), QSize()},
        {"eye-", QSize(), QSize()},
        {"eye--off", QSize(), QSize()},
        {"eye_off", QSize(), QSize()},
        {"no-such-icon", QSize(), QSize()},
    };
    for (const Case& c : cases) {
        const QImage image = render_icon(QString::fromUtf8(c.id), c.requested);
        if (c.want.isEmpty())
            EXPECT_TRUE(image.isNull()) << c.id;
        else
            EXPECT_EQ(image.size(), c.want) << c.id;
    }
    const QImage untinted = render_icon(QStringLiteral("globe?c=zz"), QSize(48, 48));
    EXPECT_EQ(untinted.pixelColor(24, 2).rgb(), QColor(Qt::black).rgb()) << "a malformed colour leaves the artwork";
}

// An icon's picture depends on its name, colour and size alone: drawn again
// in another order, or by several threads at once (a picture may be asked
// for from a loading thread), each is the same picture.
TEST(IconProvider, EachPictureIsTheSameWhateverWasDrawnBeforeOrBeside) {
    struct Case {
        const char* id;
        QSize requested;
    } cases[] = {
        {"globe", QSize(48, 48)},  {"globe?c=FF10B981", QSize(17, 17)}, {"globe?c=80FFFFFF", QSize(60, 24)},
        {"eye", QSize()},          {"eye-off?c=FF4F46E5", QSize(15, 15)}, {"globe", QSize(12, -1)},
    };
    std::vector<QImage> first;
    for (const Case& c : cases) first.push_back(render_icon(QString::fromUtf8(c.id), c.requested));
    for (std::size_t i = std::size(cases); i-- > 0;)
        EXPECT_EQ(render_icon(QString::fromUtf8(cases[i].id), cases[i].requested), first[i])
            << cases[i].id << ", drawn again after the others";

    std::vector<std::vector<QImage>> drawn(4);
    std::vector<std::thread> threads;
    for (std::vector<QImage>& pictures : drawn)
        threads.emplace_back([&pictures, &cases] {
            for (int round = 0; round < 5; ++round)
                for (const Case& c : cases) pictures.push_back(render_icon(QString::fromUtf8(c.id), c.requested));
        });
    for (std::thread& t : threads) t.join();
    for (const std::vector<QImage>& pictures : drawn)
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i], first[i % std::size(cases)]) << cases[i % std::size(cases)].id << ", drawn beside others";
}

// What an icon asks for across and down: its artwork's own size, whatever
// the tint, read without drawing it; nothing for a source that draws
// nothing.
TEST(IconProvider, ArtworkSizeOfEachKindOfSource) {
    struct Case {
        const char* source;
        QSize want;
    } cases[] = {
        {"image://icon/globe", QSize(24, 24)},
        {"image://icon/globe?c=FF10B981", QSize(24, 24)},
        {"image://brand/app-logo", QSize(256, 256)},
        {"qrc:/Pivomark/assets/logos/google.png", QSize(256, 75)},
        {"qrc:/Pivomark/assets/logos/brand/ai-sparkle.svg", QSize(26, 26)},
        {"", QSize(0, 0)},
        {"image://icon/no-such-icon", QSize(0, 0)},
        {"image://icon/../icons/globe", QSize(0, 0)},
        {"image://brand/../icons/globe", QSize(0, 0)},
        {"qrc:/Pivomark/assets/no-such-picture.png", QSize(0, 0)},
        {"image://picture/1", QSize(0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(artwork_size(QString::fromUtf8(c.source)), c.want) << c.source;
        EXPECT_EQ(artwork_size(QString::fromUtf8(c.source)), c.want) << c.source << ", asked again";
    }
}

TEST(AngledGradient, LineReachesTheFarCorners) {
    auto value = [](double angle) {
        return QVariant(QVariantMap{{"angle", angle},
                                    {"stops", QVariantList{QVariantList{0, QColor("#4F46E5")},
                                                           QVariantList{0.55, QColor("#7C3AED")},
                                                           QVariantList{1, QColor("#DB2777")}}}});
    };
    struct Case {
        double angle, w, h;
        QPointF start, end;
    } cases[] = {
        {135, 100, 100, {0, 0}, {100, 100}},
        {135, 200, 100, {25, -25}, {175, 125}},
        {90, 200, 100, {0, 50}, {200, 50}},
        {180, 200, 100, {100, 0}, {100, 100}},
    };
    for (const Case& c : cases) {
        auto g = angled_gradient(value(c.angle), c.w, c.h);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->start().x(), c.start.x(), 1e-6) << c.angle << " " << c.w;
        EXPECT_NEAR(g->start().y(), c.start.y(), 1e-6) << c.angle << " " << c.w;
        EXPECT_NEAR(g->finalStop().x(), c.end.x(), 1e-6) << c.angle << " " << c.w;
        EXPECT_NEAR(g->finalStop().y(), c.end.y(), 1e-6) << c.angle << " " << c.w;
        ASSERT_EQ(g->stops().size(), 3);
        EXPECT_DOUBLE_EQ(g->stops()[1].first, 0.55);
        EXPECT_EQ(g->stops()[2].second, QColor("#DB2777"));
    }
    EXPECT_FALSE(angled_gradient(QVariant(), 10, 10));
    EXPECT_FALSE(angled_gradient(QVariant(QVariantMap{{"angle", 135}}), 10, 10));
}

TEST(BoxShadowShape, BlurSpreadsTheEdgesSymmetrically) {
    const QSize size(80, 60);
    const QRectF shape(20, 20, 40, 20);
    const QImage hard = blurred_shape(size, shape, 0, 0);
    EXPECT_EQ(qAlpha(hard.pixel(40, 30)), 255);
    EXPECT_EQ(qAlpha(hard.pixel(40, 18)), 0) << "no blur: nothing outside";

    const QImage soft = blurred_shape(size, shape, 4, 3);
    EXPECT_GT(qAlpha(soft.pixel(40, 30)), 180) << "the middle stays dense";
    EXPECT_NEAR(qAlpha(soft.pixel(40, 20)), 128, 40) << "the edge is half covered";
    EXPECT_GT(qAlpha(soft.pixel(40, 17)), 0) << "the blur reaches outside";
    EXPECT_LT(qAlpha(soft.pixel(40, 10)), 3) << "3 σ away almost nothing is left";
    EXPECT_EQ(qAlpha(soft.pixel(40, 17)), qAlpha(soft.pixel(40, 42))) << "top and bottom alike";
    EXPECT_EQ(qAlpha(soft.pixel(17, 30)), qAlpha(soft.pixel(62, 30))) << "left and right alike";
}

namespace {

// A plain reference for a box shadow: the rounded rectangle filled with
// antialiasing, blurred by a separable Gaussian of σ cut at 3 σ, in the
// colour; device pixels throughout.
QImage reference_shadow(const QSize& size, const QRectF& shape, qreal radius, qreal sigma, const QColor& color) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const qreal r = std::min({radius, shape.width() / 2, shape.height() / 2});
        path.addRoundedRect(shape, r, r);
        p.fillPath(path, Qt::black);
    }
    const int w = size.width(), h = size.height();
    std::vector<double> a(static_cast<size_t>(w * h)), t(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[static_cast<size_t>(y * w + x)] = qAlpha(mask.pixel(x, y)) / 255.0;
    if (sigma > 0) {
        const int half = static_cast<int>(std::ceil(3 * sigma));
        std::vector<double> k(static_cast<size_t>(2 * half + 1));
        double total = 0;
        for (int i = -half; i <= half; ++i) total += k[static_cast<size_t>(i + half)] = std::exp(-(i * i) / (2 * sigma * sigma));
        auto at = [&](const std::vector<double>& v, int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : v[static_cast<size_t>(y * w + x)];
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int i = -half; i <= half; ++i) sum += k[static_cast<size_t>(i + half)] * at(a, x + i, y);
                t[static_cast<size_t>(y * w + x)] = sum / total;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int i = -half; i <= half; ++i) sum += k[static_cast<size_t>(i + half)] * at(t, x, y + i);
                a[static_cast<size_t>(y * w + x)] = sum / total;
            }
    }
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = a[static_cast<size_t>(y * w + x)] * color.alphaF();
            out.setPixel(x, y, qRgba(qRound(color.red() * v), qRound(color.green() * v), qRound(color.blue() * v), qRound(255 * v)));
        }
    return out;
}

// The largest difference of any channel between two images of one size.
int largest_difference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

// A box shadow of a box of `box` as the scene graph draws it, alone in a
// window of its size, and the plain reference over the same white.
struct ShadowCase {
    QSizeF box;
    qreal radius, blur, offset_x, offset_y;
    QColor color;
};

struct DrawnShadow {
    QImage drawn, expected;
};

void set_shadow(BoxShadow& item, const ShadowCase& c) {
    item.set_radius(c.radius);
    item.set_blur(c.blur);
    item.set_offset_x(c.offset_x);
    item.set_offset_y(c.offset_y);
    item.set_color(c.color);
    const qreal r = item.reach();
    item.setSize(QSizeF(c.box.width() + 2 * r, c.box.height() + 2 * r));
}

// With `first`, the shadow, away from the window's corner, is drawn once as
// `first` by the window's own frames before it takes `c`.
DrawnShadow draw_shadow(const ShadowCase& c, const std::optional<ShadowCase>& first = std::nullopt) {
    QQuickWindow window;
    window.setColor(Qt::white);
    auto* item = new BoxShadow(window.contentItem());
    set_shadow(*item, c);
    const qreal r = item->reach();
    const QSize px(static_cast<int>(std::ceil(item->width())), static_cast<int>(std::ceil(item->height())));
    const QPoint at = first ? QPoint(24, 16) : QPoint(0, 0);
    item->setPosition(at);
    if (first) set_shadow(*item, *first);
    window.resize(px + QSize(at.x(), at.y()));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (first) {
        EXPECT_TRUE(wait_until_at_rest(&window)) << "a first frame";
        set_shadow(*item, c);
        EXPECT_TRUE(wait_until_at_rest(&window)) << "a frame after the change";
    }
    DrawnShadow out{window.grabWindow().copy(QRect(at, px)).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    QImage(px, QImage::Format_ARGB32_Premultiplied)};
    out.expected.fill(Qt::white);
    QPainter p(&out.expected);
    p.drawImage(0, 0, reference_shadow(px, QRectF(r + c.offset_x, r + c.offset_y, c.box.width(), c.box.height()),
                                       c.radius, c.blur / 2, c.color));
    return out;
}

}  // namespace

TEST(BoxShadowShape, DrawnShadowMatchesAPlainGaussianBlur) {
    // Small boxes, long cards (whose tile is cut and stretched back), a
    // fractional width, a glow without blur, offsets, corner radii larger
    // than the blur and the other way round.
    const ShadowCase cases[] = {
        {{40, 30}, 6, 12, 0, 4, QColor(15, 23, 42, 60)},
        {{260, 90}, 12, 16, 0, 6, QColor(15, 23, 42, 40)},
        {{90, 240}, 20, 6, 2, 0, QColor(124, 58, 237, 110)},
        {{301.5, 120}, 14, 24, 0, 8, QColor(0, 0, 0, 90)},
        {{200, 64}, 32, 2, 0, 1, QColor(255, 255, 255, 200)},
        {{120, 50}, 8, 0, 0, 0, QColor(16, 185, 129, 255)},
        {{1100, 700}, 14, 2, 0, 1, QColor(15, 23, 42, 20)},
        {{60, 500}, 24, 32, 0, 8, QColor(15, 23, 42, 70)},
    };
    for (const ShadowCase& c : cases) {
        const DrawnShadow d = draw_shadow(c);
        ASSERT_EQ(d.drawn.size(), d.expected.size());
        EXPECT_LE(largest_difference(d.drawn, d.expected), 2) << c.box.width() << "x" << c.box.height() << " blur " << c.blur;
    }
}

// A shadow already on screen that takes a new blur (a hovered button's
// glow), offset, colour or size is drawn with its new look, not left out.
TEST(BoxShadowShape, AShadowChangedAfterItsFirstFrameIsDrawnAnew) {
    const QColor indigo(79, 70, 229, 64);
    const struct {
        const char* name;
        ShadowCase first, then;
    } cases[] = {
        {"the glow spreads", {{148, 40}, 10, 8, 0, 3, indigo}, {{148, 40}, 10, 14, 0, 3, indigo}},
        {"the glow narrows", {{148, 40}, 10, 14, 0, 3, indigo}, {{148, 40}, 10, 8, 0, 3, indigo}},
        {"a fraction of a pixel more blur", {{148, 40}, 10, 8, 0, 3, indigo}, {{148, 40}, 10, 8.5, 0, 3, indigo}},
        {"lower", {{148, 40}, 10, 8, 0, 3, indigo}, {{148, 40}, 10, 8, 0, 6, indigo}},
        {"another colour", {{148, 40}, 10, 8, 0, 3, indigo}, {{148, 40}, 10, 8, 0, 3, QColor(15, 23, 42, 60)}},
        {"a longer card, its tile cut", {{148, 40}, 14, 2, 0, 1, indigo}, {{600, 90}, 14, 2, 0, 1, indigo}},
    };
    for (const auto& c : cases) {
        const DrawnShadow d = draw_shadow(c.then, c.first);
        ASSERT_EQ(d.drawn.size(), d.expected.size()) << c.name;
        EXPECT_LE(largest_difference(d.drawn, d.expected), 2) << c.name;
    }
}

// The assistant's speech bubble has one sharp corner, towards its
// launcher: its shadow follows each corner's own radius, and the long
// bubble's cut and stretched tile draws what the whole shape blurred gives.
TEST(BoxShadowShape, EachCornerKeepsItsOwnRadius) {
    const CornerRadii bubble(14, 14, 4, 14);
    for (const qreal blur : {0.0, 22.0}) {
        QQuickWindow window;
        window.setColor(Qt::white);
        auto* item = new BoxShadow(window.contentItem());
        item->set_radius(14);
        item->set_bottom_right_radius(4);
        item->set_blur(blur);
        item->set_color(Qt::black);
        const qreal r = item->reach();
        const QSizeF box(300, 60);
        item->setSize(QSizeF(box.width() + 2 * r, box.height() + 2 * r));
        const QSize px(static_cast<int>(std::ceil(item->width())), static_cast<int>(std::ceil(item->height())));
        window.resize(px);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRectF shape(r, r, box.width(), box.height());
        QImage expected(px, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QImage mask = blurred_shape(px, shape, bubble, blur / 2);
            QPainter tint(&mask);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(mask.rect(), Qt::black);
            tint.end();
            QPainter(&expected).drawImage(0, 0, mask);
        }
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_LE(largest_difference(drawn, expected), 2) << "blur " << blur;
        if (blur == 0) {
            // 3 px in from each corner: inside the 4 px corner, outside the 14 px ones.
            const int left = static_cast<int>(shape.left()) + 2, right = static_cast<int>(shape.right()) - 3;
            const int top = static_cast<int>(shape.top()) + 2, bottom = static_cast<int>(shape.bottom()) - 3;
            EXPECT_EQ(qRed(drawn.pixel(right, bottom)), 0) << "bottom-right: sharp";
            EXPECT_EQ(qRed(drawn.pixel(left, top)), 255) << "top-left: round";
            EXPECT_EQ(qRed(drawn.pixel(right, top)), 255) << "top-right: round";
            EXPECT_EQ(qRed(drawn.pixel(left, bottom)), 255) << "bottom-left: round";
        }
    }
}

TEST(BoxShadowShape, TileMadeAheadIsWaitedForAndDrawnTheSame) {
    // Painters that come while the worker blurs the tile wait for it.
    const QSize size(90, 70);
    const QRectF shape(20, 24, 50, 30);
    const qreal radius = 6, sigma = 5.5;
    std::vector<QImage> drawn(4);
    prepare_blurred_tile(&drawn, size, shape, radius, sigma);
    std::vector<std::thread> painters;
    for (QImage& image : drawn)
        painters.emplace_back([&] { image = blurred_tile(size, shape, radius, sigma); });
    for (std::thread& painter : painters) painter.join();
    const ShadowTile t = shadow_tile(size, shape, radius, sigma);
    const QImage expected = blurred_shape(t.size, t.shape, radius, sigma);
    for (const QImage& image : drawn) EXPECT_EQ(image, expected);
}

// A hovered button's shadow grows over many frames, each size a new tile:
// they are blurred on one worker, not on a thread each.
TEST(BoxShadowShape, TilesMadeAheadShareOneWorker) {
    auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
    };
    const int shadow = 0;
    const auto before = threads();
    for (int step = 0; step < 65; ++step) {
        const QSize size(380 + step, 260 + step);
        prepare_blurred_tile(&shadow, size, QRectF(40, 44, 300 + step, 180 + step), 14, 18 + step / 8.0);
    }
    EXPECT_LE(threads(), before + 1) << "at most the worker is started, no thread per tile";
    const QImage last = blurred_tile(QSize(444, 324), QRectF(40, 44, 364, 244), 14, 18 + 64 / 8.0);
    EXPECT_FALSE(last.isNull());
}

TEST(BoxShadowShape, OneBlurredTileServesShadowsOfEveryLength) {
    // A card's shadow at two sizes, in device pixels at a scale of 2: the
    // blurred tile is the same and bounded by the corners and the blur.
    const qreal radius = 24, sigma = 16, margin = 56;
    auto shadow_of = [&](QSize card) {
        return shadow_tile(card + QSize(2 * margin, 2 * margin), QRectF(QPointF(margin, margin + 8), QSizeF(card)), radius, sigma);
    };
    const ShadowTile small = shadow_of({240, 180}), large = shadow_of({1400, 900});
    EXPECT_EQ(small.size, large.size);
    EXPECT_EQ(small.shape, large.shape);
    const int bound = static_cast<int>(2 * (margin + radius + 3 * sigma) + 4);
    EXPECT_LE(large.size.width(), bound);
    EXPECT_LE(large.size.height(), bound);
    const ShadowTile narrow = shadow_of({40, 40});
    EXPECT_EQ(narrow.cut_x + narrow.cut_y, 0) << "too short to cut";
}

// A gradient box as the scene graph draws it, filling a window of its size,
// and the same gradient painted at full size. A big plain box is painted
// small and stretched; the colours must stay those of the full painting.
TEST(RoundedBoxGradient, DrawnAsTheFullPaintingIsAtEverySize) {
    const QVariantMap gradient{{"angle", 140},
                               {"stops", QVariantList{QVariantList{0, "#312E81"}, QVariantList{0.45, "#4F46E5"},
                                                      QVariantList{0.75, "#7C3AED"}, QVariantList{1, "#B12FAB"}}}};
    struct Case {
        QSize size;
        bool stretched;
    };
    // The login panel's size, a wide band, and one too small to stretch.
    for (const Case& c : {Case{{589, 800}, true}, Case{{1200, 300}, true}, Case{{200, 120}, false}}) {
        QQuickWindow window;
        window.setColor(Qt::white);
        auto* box = new RoundedBox(window.contentItem());
        box->set_gradient(gradient);
        box->setSize(QSizeF(c.size));
        window.resize(c.size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(box->textureSize().isValid(), c.stretched) << c.size.width() << "x" << c.size.height();
        const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(c.size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&expected);
        painter.fillRect(expected.rect(), *angled_gradient(gradient, c.size.width(), c.size.height()));
        painter.end();
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_LE(largest_difference(drawn, expected), 3) << c.size.width() << "x" << c.size.height();
    }
    // Corners keep the full painting, whatever the size.
    RoundedBox rounded;
    rounded.set_gradient(gradient);
    rounded.set_radius(16);
    rounded.setSize(QSizeF(800, 600));
    EXPECT_FALSE(rounded.textureSize().isValid());
}

// A patch of light: its colour up to `hold` of its reach, fading to nothing
// at `fade_end`, never past the box's rounded corners. Two patches white on
// black in a 200 x 120 box with 16 px corners: the discovery card's sharp
// disc, centred 25 px from the right edge so that it covers the top-right
// corner, and the help banner's glow, faded out at 0.7 of its reach.
TEST(RoundedLightPatch, ColourHeldThenFadedInsideTheRoundedBox) {
    struct Probe {
        QPoint at;
        int low, high;  // the red level the point shows
    };
    struct Patch {
        const char* name;
        QPointF centre;
        qreal reach, hold, fade_end;
        std::vector<Probe> probes;
    } patches[] = {
        {"sharp disc", {175, 5}, 85, 0.998, 1,
         {
             {{175, 5}, 250, 255},   // the centre
             {{175, 85}, 250, 255},  // held to the edge of the disc
             {{175, 95}, 0, 5},      // past the reach
             {{100, 5}, 250, 255},   // inside, at the top edge
             {{198, 1}, 0, 5},       // inside the disc, but cut by the rounded corner
         }},
        {"glow", {100, 60}, 100, 0, 0.7,
         {
             {{100, 60}, 250, 255},  // the centre
             {{100, 95}, 90, 170},   // halfway to the end of the fade
             {{135, 60}, 90, 170},   // the same to the right
             {{10, 60}, 0, 5},       // past 0.7 of the reach, though within it
         }},
    };
    for (const Patch& p : patches) {
        QQuickWindow window;
        window.setColor(Qt::black);
        auto* light = new RoundedLight(window.contentItem());
        light->setSize(QSizeF(200, 120));
        light->set_radius(16);
        light->set_center_x(p.centre.x());
        light->set_center_y(p.centre.y());
        light->set_reach(p.reach);
        light->set_color(QColor(Qt::white));
        light->set_hold(p.hold);
        light->set_fade_end(p.fade_end);
        window.resize(200, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        for (const Probe& c : p.probes) {
            const int red = qRed(drawn.pixel(c.at));
            EXPECT_GE(red, c.low) << p.name << " " << c.at.x() << "," << c.at.y();
            EXPECT_LE(red, c.high) << p.name << " " << c.at.x() << "," << c.at.y();
        }
    }
}

// The picture of a patch covers the part of the box the light reaches, in
// whole device pixels: the welcome banner's discs cost their corner of the
// 1216 x 132 banner, not the banner.
TEST(RoundedLightPatch, PictureCoversOnlyThePartOfTheBoxTheLightReaches) {
    struct Case {
        const char* name;
        QPointF centre;
        qreal reach, hold, fade_end, dpr;
        QColor color;
        QRect want;
    } cases[] = {
        {"large disc", {1106, 50}, 190, 0.998, 1, 1, QColor(255, 255, 255, 18), QRect(916, 0, 300, 132)},
        {"small disc", {1186, 150}, 110, 0.998, 1, 1, QColor(255, 255, 255, 13), QRect(1076, 40, 140, 92)},
        {"small disc, ratio 2", {1186, 150}, 110, 0.998, 1, 2, QColor(255, 255, 255, 13), QRect(2152, 80, 280, 184)},
        {"between pixels", {100.5, 60}, 10, 0, 0.7, 1, Qt::white, QRect(90, 50, 21, 20)},
        {"outside the box", {-200, -200}, 50, 0, 1, 1, Qt::white, QRect()},
        {"never fading out", {100, 60}, 10, 0.9, 0.5, 1, Qt::white, QRect(0, 0, 1216, 132)},
        {"no colour", {100, 60}, 10, 0, 1, 1, Qt::transparent, QRect()},
    };
    for (const Case& c : cases) {
        RoundedLight light;
        light.setSize(QSizeF(1216, 132));
        light.set_radius(20);
        light.set_center_x(c.centre.x());
        light.set_center_y(c.centre.y());
        light.set_reach(c.reach);
        light.set_hold(c.hold);
        light.set_fade_end(c.fade_end);
        light.set_color(c.color);
        EXPECT_EQ(light.lit_part(c.dpr), c.want) << c.name;
    }
}

TEST(IconProvider, BrandMarksInTheirOwnColours) {
    struct Case {
        const char* name;
        QSize requested;
        QSize want;  // empty: no picture
    } cases[] = {
        {"app-logo", QSize(68, 68), QSize(68, 68)},
        {"app-logo", QSize(48, -1), QSize(48, 48)},
        // A picture of its own pixels: never drawn larger than them.
        {"app-logo", QSize(), QSize(256, 256)},
        {"app-logo", QSize(512, 512), QSize(256, 256)},
        {"../icons/globe", QSize(), QSize()},
        {"app-logo.svg", QSize(), QSize()},
        {"no-such-mark", QSize(), QSize()},
    };
    for (const Case& c : cases) {
        const QImage image = render_brand_mark(QString::fromUtf8(c.name), c.requested);
        if (c.want.isEmpty())
            EXPECT_TRUE(image.isNull()) << c.name;
        else
            EXPECT_EQ(image.size(), c.want) << c.name;
    }
    // The logo keeps its colours: some of its ink is neither black nor grey.
    const QImage logo = render_brand_mark(QStringLiteral("app-logo"), QSize(68, 68));
    bool coloured = false;
    for (int y = 0; y < 68 && !coloured; ++y)
        for (int x = 0; x < 68 && !coloured; ++x) {
            const QColor p = logo.pixelColor(x, y);
            coloured = p.alpha() == 255 && p.saturation() > 100;
        }
    EXPECT_TRUE(coloured);
}

// A size the build shrank the logo to beforehand gives the very picture the
// program fits from the full one, as a size it did not shrink it to does;
// the login screen's size is one the build shrank it to.
TEST(IconProvider, ABrandMarkShrunkByTheBuildIsTheFittedPicture) {
    const QImage full = read_brand_mark(QStringLiteral("app-logo"));
    ASSERT_FALSE(full.isNull());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/Pivomark/assets/logos/brand/app-logo-68x68.png")));
    for (const QSize size : {QSize(68, 68), QSize(52, 52), QSize(96, 96)}) {
        const QImage shown = render_brand_mark(QStringLiteral("app-logo"), size);
        EXPECT_EQ(shown.size(), size);
        EXPECT_TRUE(shown == fit_brand_mark(full, size)) << size.width();
    }
}

// A gradient line of text is one run of text coloured from its left edge to
// its right edge, in Hebrew as in French: the first inked column takes the
// start colour, the last one the end colour, and the ink spans the line.
TEST(GradientTextLine, ColouredFromTheLeftEdgeToTheRightInEitherDirection) {
    const QColor from(QStringLiteral("#4F46E5")), to(QStringLiteral("#DB2777"));
    for (const QString& text : {QStringLiteral("1ère page"), QStringLiteral("בעמוד הראשון")}) {
        QFont font;
        font.setPixelSize(24);
        font.setWeight(QFont::Black);
        const QFontMetricsF metrics(font);
        GradientTextLine line;
        line.set_text(text);
        line.set_font(font);
        line.set_baseline_y(metrics.ascent());
        line.set_from(from);
        line.set_to(to);
        line.setSize(QSizeF(std::ceil(metrics.horizontalAdvance(text)), std::ceil(metrics.height())));
        QImage image(line.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        line.paint(&painter);
        painter.end();

        int first = -1, last = -1;
        QColor first_ink, last_ink;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 250) continue;
                if (first < 0) first = x, first_ink = c;
                if (x > last) last = x, last_ink = c;
            }
        ASSERT_GE(first, 0) << text.toStdString() << ": nothing painted";
        EXPECT_LE(first, 4) << text.toStdString();
        EXPECT_GE(last, image.width() - 5) << text.toStdString();
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 &&
                   std::abs(a.blue() - b.blue()) <= 16;
        };
        EXPECT_TRUE(near(first_ink, from)) << text.toStdString() << ": starts in " << first_ink.name().toStdString();
        EXPECT_TRUE(near(last_ink, to)) << text.toStdString() << ": ends in " << last_ink.name().toStdString();
    }
}

TEST(AnimationClockTest, RunsOnlyWhileRead) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    install_ui_resources(engine);
    AnimationClock* clock = AnimationClock::instance();
    const int before = clock->readers();
    {
        auto spinner = load(engine, "LoadingSpinner {}");
        ASSERT_TRUE(spinner);
        EXPECT_GT(clock->readers(), before);
    }
    EXPECT_EQ(clock->readers(), before) << "a destroyed spinner stops reading the clock";
}

// The four embedded Inter faces are registered, whatever faces the system
// itself has; with the resources installed, each weight the UI draws with is
// Inter at that weight.
TEST(UiFonts, EveryEmbeddedFaceIsRegistered) {
    const QList<int> ids = register_embedded_faces(QStringLiteral(":/fonts"));
    ASSERT_EQ(ids.size(), 4);
    for (int id : ids)
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Inter")))
            << QFontDatabase::applicationFontFamilies(id).join(QStringLiteral(", ")).toStdString();

    QQmlEngine engine;
    install_ui_resources(engine);
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont font(QStringLiteral("Inter"));
        font.setWeight(weight);
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family(), QStringLiteral("Inter")) << weight;
        EXPECT_EQ(drawn.weight(), weight);
    }
}

// A text that sets no size of its own is Inter at 13.5 px, which the font
// engine draws at the whole pixel above (14), as a base text at the default
// size, whose font is then the application font.
TEST(UiFonts, TheApplicationFontIsInterAtThirteenAndAHalfPixels) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    install_ui_resources(engine);
    const QFont font = QGuiApplication::font();
    ASSERT_FALSE(font.families().isEmpty());
    EXPECT_EQ(font.families().first(), QStringLiteral("Inter"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 13.5 * 72 / 96);

    auto root = load(engine, R"(
        Item {
            property Text plain: Text { text: "Audit de la page d'accueil" }
            property Text base: TextLabel { text: "Audit de la page d'accueil" }
        })");
    ASSERT_TRUE(root);
    // The width of the words as the font engine lays them out at 14 px.
    QFont drawn = font;
    drawn.setPixelSize(14);
    QTextLayout layout(QStringLiteral("Audit de la page d'accueil"), drawn);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal expected = line.naturalTextWidth();
    for (const char* name : {"plain", "base"}) {
        const auto* text = root->property(name).value<QQuickItem*>();
        ASSERT_TRUE(text) << name;
        EXPECT_NEAR(text->implicitWidth(), expected, 0.01) << name;
    }
}

// The embedded faces are part of the program: one that cannot be registered
// ends it (a fatal error naming the file) instead of leaving the UI to
// whatever face the system has.
TEST(UiFonts, AFaceThatCannotBeRegisteredIsFatal) {
    QFile inter(QStringLiteral(":/fonts/Inter-Regular.otf"));
    ASSERT_TRUE(inter.open(QIODevice::ReadOnly));
    const QByteArray cut = inter.read(2000);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"not a font", QByteArrayLiteral("ceci n'est pas une police")},
        {"empty", QByteArray()},
        {"cut short", cut},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile face(folder.filePath(QStringLiteral("Broken-Black.otf")));
        ASSERT_TRUE(face.open(QIODevice::WriteOnly));
        face.write(c.bytes);
        face.close();
        try {
            register_embedded_faces(folder.path());
            ADD_FAILURE() << c.what << ": registered";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Broken-Black.otf"), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(PasswordField, AScreenReaderNeverGetsThePassword) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    install_ui_resources(engine);
    auto root = load(engine,
                     "Window { visible: true; width: 400; height: 100\n"
                     "  property alias field: f\n"
                     "  TextField { id: f; width: 300; label: \"Mot de passe\"; password: true; text: \"s3cret-word\" } }");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    auto* field = root->property("field").value<QQuickItem*>();
    auto* input = field->findChild<QQuickItem*>(QStringLiteral("field_input"));
    ASSERT_TRUE(input);

    QAccessible::setActive(true);
    // The input itself is no text to a screen reader.
    QAccessibleInterface* raw = QAccessible::queryAccessibleInterface(input);
    ASSERT_TRUE(raw);
    EXPECT_NE(raw->role(), QAccessible::EditableText);
    EXPECT_EQ(raw->textInterface(), nullptr);
    EXPECT_FALSE(raw->text(QAccessible::Value).contains(QStringLiteral("s3cret")));

    // Its stand-in is the text input, with the mask as its value.
    auto* secret = field->findChild<QQuickItem*>(QStringLiteral("field_secret"));
    ASSERT_TRUE(secret);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(secret);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().passwordEdit);
    const QString value = iface->text(QAccessible::Value);
    EXPECT_EQ(value.size(), 11) << "one mask character per letter";
    EXPECT_FALSE(value.contains(QStringLiteral("s3cret"))) << value.toStdString();
    ASSERT_TRUE(iface->textInterface());
    EXPECT_FALSE(iface->textInterface()->text(0, iface->textInterface()->characterCount()).contains(QStringLiteral("s3cret")));

    // Typing more changes the mask, still without the text.
    input->setProperty("text", QStringLiteral("s3cret-word2"));
    EXPECT_EQ(iface->text(QAccessible::Value).size(), 12);
    EXPECT_FALSE(iface->text(QAccessible::Value).contains(QStringLiteral("s3cret")));
    QAccessible::setActive(false);
}

// The empty-state block as a screen reader walks it: its two texts, each
// named by what it shows, and its icon as a picture; the round badge behind
// the icon is no stop of its own.
TEST(EmptyStateBlock, AScreenReaderMeetsTheTwoTextsAndThePicture) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    install_ui_resources(engine);
    auto root = load(engine,
                     "Window { visible: true; width: 400; height: 300\n"
                     "  EmptyState { objectName: \"block\"; anchors.fill: parent; icon: Icons.search;\n"
                     "    title: \"Aucun résultat\"; message: \"Aucun site ne correspond.\" } }");
    ASSERT_TRUE(root);
    auto* block = root->findChild<QQuickItem*>(QStringLiteral("block"));
    ASSERT_TRUE(block);

    QAccessible::setActive(true);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(root.get());
    ASSERT_TRUE(window);
    struct Stop {
        QAccessible::Role role;
        QString name;
        QObject* object;
    };
    std::vector<Stop> stops;
    std::vector<QAccessibleInterface*> open{window};
    while (!open.empty()) {
        QAccessibleInterface* at = open.back();
        open.pop_back();
        for (int i = 0; i < at->childCount(); ++i) {
            QAccessibleInterface* child = at->child(i);
            if (!child) continue;
            stops.push_back({child->role(), child->text(QAccessible::Name), child->object()});
            open.push_back(child);
        }
    }
    auto count = [&](QAccessible::Role role, const QString& name) {
        return std::count_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.role == role && s.name == name; });
    };
    EXPECT_EQ(count(QAccessible::StaticText, QStringLiteral("Aucun résultat")), 1);
    EXPECT_EQ(count(QAccessible::StaticText, QStringLiteral("Aucun site ne correspond.")), 1);
    EXPECT_EQ(count(QAccessible::Graphic, QString()), 1) << "the icon, unnamed";
    auto* badge = block->findChild<QQuickItem*>(QStringLiteral("empty_badge"));
    ASSERT_TRUE(badge);
    EXPECT_TRUE(std::none_of(stops.begin(), stops.end(), [&](const Stop& s) { return s.object == badge; }));
    QAccessible::setActive(false);
}

// The window's icon is the logo up to 256 × 256, in colour over transparency.
TEST(WindowIcon, HoldsTheLogoUpTo256Pixels) {
    const QIcon icon = window_icon(draw_window_icon().get());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    const QImage largest = icon.pixmap(QSize(256, 256)).toImage();
    ASSERT_EQ(largest.size(), QSize(256, 256));
    EXPECT_TRUE(largest.hasAlphaChannel());
    EXPECT_EQ(qAlpha(largest.pixel(0, 0)), 0) << "the corner lies outside the logo";
    EXPECT_EQ(qAlpha(largest.pixel(128, 128)), 255) << "the logo's middle";
}
