#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace platform {

// The classes of graphic that a picture can hold; each keeps its content in its own file format.
enum class GraphicClass {
    Bitmap,   // BMP file
    Jpeg,     // JPEG file
    Png,      // PNG file
    Imaging,  // any format the image readers know; written as PNG
    Metafile, // no reader or writer on this platform
};

// A holder of one graphic or none. A graphic may be empty (a null image): an empty graphic
// writes no bytes, and no bytes read into it leave it empty.
class Picture final {
public:
    bool hasGraphic() const { return graphic_.has_value(); }
    // The class of the graphic held; meaningful only when there is one.
    GraphicClass graphicClass() const { return graphic_ ? graphic_->kind : GraphicClass::Bitmap; }
    // The graphic's content; a null image when there is none or it is empty.
    QImage image() const { return graphic_ ? graphic_->image : QImage(); }

    void clear() { graphic_.reset(); }
    // Puts a new graphic of the class with the content in place of the one held.
    void setGraphic(GraphicClass kind, const QImage& image) { graphic_ = Graphic{kind, image}; }

    // Writes the graphic in its own format into bytes (none for an empty graphic). False when
    // there is no graphic or its format cannot be written.
    bool save(QByteArray& bytes) const;
    // Puts a new, empty graphic of the class in place of the one held, then has it read the
    // bytes. False when they are not a file of its format; the graphic stays empty then.
    bool load(GraphicClass kind, const QByteArray& bytes);

private:
    struct Graphic {
        GraphicClass kind;
        QImage image;
    };
    std::optional<Graphic> graphic_;
};

} // namespace platform
