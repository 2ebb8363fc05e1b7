#include "picture/box/picture_box.h"

#include "picture/box/box_frame.h"
#include "picture/box/picture_painter.h"
#include "picture/box/record_colour.h"
#include "picture/decode.h"
#include "picture/gif_picture.h"
#include "picture/recoverable_allocation.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace korvanta {

namespace {

// Displays of more than this many bits per pixel show reduced pictures smoothed.
constexpr int deepestUnsmoothedDepth = 16;

DisplayMode definitionDisplayMode(int mode) {
    return DisplayMode(std::clamp(mode, int(DisplayMode::TopLeft), int(DisplayMode::AutoSize)));
}

} // namespace

PictureBox::PictureBox(const PictureBoxDefinition& definition, const QRect& rectangle,
                       QWidget* parent)
    : QWidget(parent), animationTimer_(new QTimer(this)) {
    setGeometry(rectangle);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    animationTimer_->setSingleShot(true);
    // Found by this name where the time of an animation is driven instead of waited for.
    animationTimer_->setObjectName(QStringLiteral("animationTimer"));
    connect(animationTimer_, &QTimer::timeout, this, [this] { showNextAnimationImage(); });

    playAnimation_ = definition.playAnimation;
    backgroundColor_ = definition.backgroundColor;
    dataSource_ = definition.dataSource;
    dataColumn_ = definition.dataColumn;
    setPicture(definition.picture);
    displayMode_ = definitionDisplayMode(definition.displayMode);
    fitToPictureWhenAutoSize();
    setBorder(definition.border);
}

PictureBox::~PictureBox() {
    stopAnimation();
}

void PictureBox::setBorder(int border) {
    border_ = std::clamp(border, lowestBorder, highestBorder);
    const int width = borderWidth(border_);
    setContentsMargins(width, width, width, width);
    fitToPictureWhenAutoSize();
    update();
}

void PictureBox::setBackgroundColor(std::uint32_t colour) {
    backgroundColor_ = colour;
    update();
}

void PictureBox::setPicture(ByteBlock bytes) {
    // Copied before anything is released: the bytes may be this box's own.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    discardPicture();
    storedBytes_ = std::move(copy);
    showStoredBytes();
}

void PictureBox::setDisplayMode(int mode) {
    const auto clamped = DisplayMode(std::clamp(mode, 0, int(DisplayMode::FitCentre)));
    if (clamped == displayMode_) {
        return;
    }
    displayMode_ = clamped;
    repaint();
}

void PictureBox::setPlayAnimation(bool play) {
    playAnimation_ = play;
    const Picture* shown = shownPicture();
    if (shown && shown->format == PictureFormat::Gif) {
        showStoredBytes();
    }
}

void PictureBox::setDataSource(std::string name) {
    dataSource_ = std::move(name);
    setPicture({});
}

void PictureBox::setDataColumn(std::string name) {
    dataColumn_ = std::move(name);
    setPicture({});
}

const Picture* PictureBox::shownPicture() const {
    if (player_) {
        return &player_->canvas();
    }
    return picture_ ? &*picture_ : nullptr;
}

bool PictureBox::isAnimating() const {
    return player_ != nullptr;
}

void PictureBox::showStoredBytes() {
    discardPicture();
    const ByteBlock bytes = storedBytes_;
    if (!bytes.empty()) {
        recoverFromAllocationFailure([this] { decodeStoredBytes(); }, [this] { discardPicture(); });
        fitToPictureWhenAutoSize();
    }
    update();
}

void PictureBox::decodeStoredBytes() {
    const PictureFormat format = detectPictureFormat(storedBytes_);
    if (format == PictureFormat::Gif && playAnimation_) {
        decodeGif();
    } else if (format != PictureFormat::Unrecognised) {
        picture_ = decodePicture(storedBytes_);
    }
}

void PictureBox::decodeGif() {
    auto opening = openGif(storedBytes_);
    if (!opening) {
        return;
    }
    if (opening->isStill) {
        picture_ = gifScreenPicture(opening->stream, std::move(opening->firstImage));
        return;
    }
    player_ = GifPlayer::start(std::move(*opening));
    animationWaitsForPaint_ = player_ != nullptr;
}

void PictureBox::discardPicture() {
    stopAnimation();
    picture_.reset();
}

void PictureBox::stopAnimation() {
    animationTimer_->stop();
    animationWaitsForPaint_ = false;
    player_.reset();
}

void PictureBox::showNextAnimationImage() {
    if (!player_) {
        return;
    }
    // Out of memory, the animation stays on the image it shows, as with an image that does not
    // decode.
    if (!recoverFromAllocationFailure([this] { return player_->advance(); },
                                      [] { return false; })) {
        return;
    }
    update();
    animationTimer_->start(player_->delayMilliseconds());
}

void PictureBox::fitToPictureWhenAutoSize() {
    const Picture* shown = shownPicture();
    if (displayMode_ != DisplayMode::AutoSize || !shown) {
        return;
    }
    const QMargins margins = contentsMargins();
    resize(shown->width + margins.left() + margins.right(),
           shown->height + margins.top() + margins.bottom());
}

QColor PictureBox::fillColour() const {
    return colourFromRecord(backgroundColor_, palette());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawBorder(painter, rect(), border_, palette());
    const QRect client = contentsRect();
    painter.setClipRect(client, Qt::IntersectClip);
    painter.fillRect(client & event->rect(), fillColour());
    if (const Picture* shown = shownPicture()) {
        const PlacementRect placed = placePicture(displayMode_, client.width(), client.height(),
                                                  shown->width, shown->height);
        const QRect target(client.x() + placed.x, client.y() + placed.y, placed.width,
                           placed.height);
        const Resampling resampling =
            depth() > deepestUnsmoothedDepth ? Resampling::AreaAverage : Resampling::PixelSelection;
        paintPicture(painter, *shown, target, event->rect() & client, devicePixelRatioF(),
                     resampling);
    }
    if (animationWaitsForPaint_ && player_) {
        animationWaitsForPaint_ = false;
        animationTimer_->start(player_->delayMilliseconds());
    }
}

} // namespace korvanta
