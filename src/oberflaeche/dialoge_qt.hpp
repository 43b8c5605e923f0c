#pragma once
// Message boxes and input boxes as real Qt dialogs with German buttons.

#include "dienste/dialoge.hpp"

namespace lexim {

class QtDialoge : public Dialoge {
public:
    int meldung(const std::string& text, const std::string& titel, int stil) override;
    std::optional<std::string> eingabe(const std::string& prompt, const std::string& titel,
                                       const std::string& vorgabe = "") override;
    std::optional<std::string> kennwort(const std::string& prompt, const std::string& titel) override;
    std::optional<std::string> eingabe_begrenzt(const std::string& prompt, const std::string& titel,
                                                const std::string& vorgabe, std::size_t hoechstlaenge) override;
    // The file dialog of Qt (not the system's, so that every caption is German), without its own question
    // before replacing a file.
    std::optional<std::string> speichern_unter(const std::string& titel, const std::string& vorschlag,
                                               const std::string& dateiarten) override;
    // The file dialog of Qt for opening one existing file.
    std::optional<std::string> oeffnen(const std::string& titel, const std::string& ordner,
                                       const std::string& dateiarten) override;
    // The work on a worker thread; the box shows once it has taken `fortschritt_nach_ms`. Keys and clicks reach
    // only the box meanwhile.
    bool mit_fortschritt(const std::string& titel, const std::string& text, bool abbrechbar,
                         const std::function<void(const Fortschrittsmelder&)>& arbeit) override;

    int fortschritt_nach_ms = 400;
};

}  // namespace lexim
