// The screen's twips per pixel from its dots per inch, and the conversions of positions and sizes.
#include "screen.h"

#include "services.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vbui {

namespace {

class QtScreen : public ScreenService {
public:
    double TwipsPerPixelX() const override { return 1440.0 / dpi(&QScreen::logicalDotsPerInchX); }
    double TwipsPerPixelY() const override { return 1440.0 / dpi(&QScreen::logicalDotsPerInchY); }

private:
    static double dpi(qreal (QScreen::*get)() const) {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double d = s ? (s->*get)() : 0.0;
        return d > 0.0 ? d : 96.0;  // no screen (or a bogus one): the standard 96 dots per inch
    }
};

}  // namespace

std::unique_ptr<ScreenService> ScreenService::production() { return std::make_unique<QtScreen>(); }

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / service<ScreenService>().TwipsPerPixelX())); }

int pixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * service<ScreenService>().TwipsPerPixelX())); }

}  // namespace vbui
