#pragma once
// The QApplication of the trainer. Without a display the program says so in one German line on the error
// stream and ends with exit code 1, where Qt itself would abort.

#include <QApplication>
#include <memory>

namespace lexim {

std::unique_ptr<QApplication> oberflaeche_starten(int& argc, char** argv);

}  // namespace lexim
