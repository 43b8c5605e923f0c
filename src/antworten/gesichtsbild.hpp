#pragma once
// The face beside a chosen answer: a picture loaded from an icon file the trainer reads by name, scaled to the
// image, with a pointing hand as cursor; a click asks for the question's hint.

#include <QLabel>
#include <filesystem>
#include <string>

namespace lexim {

class Gesichtsbild : public QLabel {
    Q_OBJECT
public:
    explicit Gesichtsbild(QWidget* eltern = nullptr);

    // Loads the picture of the icon file `pfad`. A missing or unreadable file leaves the face empty.
    void laden(const std::filesystem::path& pfad);
    // The icon file last asked for ("face03.ico"), also when it could not be read.
    const std::string& icondatei() const { return icondatei_; }

signals:
    void angeklickt();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    std::string icondatei_;
};

}  // namespace lexim
