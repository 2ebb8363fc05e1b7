#pragma once

#include "picture/box/gif_player.h"
#include "picture/box/picture_box_definition.h"
#include "picture/box/placement.h"
#include "picture/byte_block.h"
#include "picture/picture.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace korvanta {

// The picture box element: holds the bytes of one image file, decodes them once when they are
// set and paints the picture over its background by its display mode.
class PictureBox : public QWidget {
  public:
    // Creates the box at its rectangle, then applies the definition: playAnimation, the
    // background, the picture (as a picture write does), the display mode (3 gives AutoSize, which
    // sizes the box to its picture) and the border.
    PictureBox(const PictureBoxDefinition& definition, const QRect& rectangle, QWidget* parent);
    ~PictureBox() override;

    void setBorder(int border); // clamped to 0..5
    int border() const { return border_; }
    // 0x00BBGGRR; 0xFF000000 stands for the face colour of push buttons.
    void setBackgroundColor(std::uint32_t colour);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    // Copies the bytes; no bytes clears the box. Reads back exactly the bytes last given.
    void setPicture(ByteBlock bytes);
    ByteBlock picture() const { return storedBytes_; }
    void setDisplayMode(int mode); // clamped to 0..2; a change is painted before returning
    int displayMode() const { return int(displayMode_); }
    void setPlayAnimation(bool play);
    bool playAnimation() const { return playAnimation_; }
    // GBK texts. No data source exists, so naming one empties the box and its bytes.
    void setDataSource(std::string name);
    const std::string& dataSource() const { return dataSource_; }
    void setDataColumn(std::string name);
    const std::string& dataColumn() const { return dataColumn_; }

    bool holdsPicture() const { return shownPicture() != nullptr; }
    // The picture as painted now: the decoded picture, or the canvas of a playing GIF.
    const Picture* shownPicture() const;
    bool isAnimating() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showStoredBytes();
    void decodeStoredBytes();
    void decodeGif();
    void discardPicture();
    void stopAnimation();
    void showNextAnimationImage();
    void fitToPictureWhenAutoSize();
    QColor fillColour() const;

    std::vector<std::uint8_t> storedBytes_;
    std::optional<Picture> picture_;
    std::unique_ptr<GifPlayer> player_;
    QTimer* animationTimer_;
    bool animationWaitsForPaint_ = false;
    int border_ = 0;
    std::uint32_t backgroundColor_ = 0xFF000000;
    DisplayMode displayMode_ = DisplayMode::TopLeft;
    bool playAnimation_ = false;
    std::string dataSource_;
    std::string dataColumn_;
};

} // namespace korvanta
