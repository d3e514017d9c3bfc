// The screen's twips per pixel (1440 twips to the inch), and twips-to-pixel conversion of
// form positions and sizes. Tests ask for 15 (96 dots per inch) or 12 (120 dots per inch).
#pragma once

#include <memory>

namespace vbui {

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    static std::unique_ptr<ScreenService> production();  // from the primary screen's logical DPI
};

class FakeScreen : public ScreenService {
public:
    explicit FakeScreen(double twipsPerPixel = 15.0) : tpp_(twipsPerPixel) {}
    double TwipsPerPixelX() const override { return tpp_; }
    double TwipsPerPixelY() const override { return tpp_; }

private:
    double tpp_;
};

// Twips to whole pixels of the current screen (horizontal resolution), nearest.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

}  // namespace vbui
