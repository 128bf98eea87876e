#pragma once
// The ticket preview's drawing surface: one pixel per printer dot, white
// ground in a sunken frame, the text, header and footer that the preview
// layout places, and the dotted guide lines of the ticket and the roll.
#include "model/ticket_preview_layout.h"

#include <QWidget>

#include <vector>

class QPainter;

class CEditBoxView : public QWidget {
public:
    using TYPE_IMAGE_CHAR = ::TYPE_IMAGE_CHAR;

    // Works on the application's store, catalogue and variable table.
    explicit CEditBoxView(QWidget* parent = nullptr);

    // Builds the items for the application's machine model and repaints; an
    // empty text leaves the items empty and does not repaint (the host asks).
    void SetTicketData(const std::vector<TYPE_MENU_CHAR>& cells);
    // Reads the roll's perforation length of the roll index + 1.
    void LoadRollLength() { m_layout.LoadRollLength(); }

    // The context the hosts write: ticket length, format, guide lines, roll
    // index and the menu's sample values.
    CTicketPreviewLayout& Preview() { return m_layout; }
    const CTicketPreviewLayout& Preview() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void PaintCharacter(QPainter& painter, const PreviewGlyph& glyph);
    static void PaintSpecial(QPainter& painter, const PreviewGlyph& glyph);

    CTicketPreviewLayout m_layout;
};
